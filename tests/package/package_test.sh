#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package with scripts/package, checks its control fields, its files and
# lintian's verdict, unpacks it into a scratch folder (it is never installed here) and starts the
# unpacked program offscreen with a scratch record store until its first frame.
# Usage: package_test.sh BUILD_DIR VERSION   (BUILD_DIR: the package's own build folder)
set -euo pipefail
build=$1
version=$2
id=de.orvell.Quintel
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

for tool in dpkg-deb dpkg-shlibdeps file lintian; do
    command -v "$tool" >/dev/null ||
        { echo "package_test: skipped: $tool is missing (scripts/setup test installs it)"; exit 77; }
done

fail() { echo "package_test: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

deb=$("$source_dir/scripts/package" "$build" 2>"$work/package.log") ||
    { cat "$work/package.log" >&2; fail "no package made"; }
[ "$(basename "$deb")" = "quintel_${version}_$(dpkg --print-architecture).deb" ] ||
    fail "the package is named $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quintel ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
depends=$(field Depends)
for want in fonts-freefont-ttf libc6 libqt6widgets6 libjpeg62-turbo; do
    [[ ", $depends," == *", $want "* || ", $depends," == *", $want,"* ]] ||
        fail "Depends lacks $want: $depends"
done
description=$(field Description)
grep -q "^ Quintel is five-card draw" <<<"$description" || fail "no English description"
grep -q "^ Quintel ist Fünf-Karten-Poker" <<<"$description" || fail "no German description"

# Every file where Debian wants it, and nothing elsewhere.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }')
for want in usr/games/quintel usr/share/applications/$id.desktop \
    usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/32x32/apps/$id.png \
    usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man6/quintel.6.gz \
    usr/share/doc/quintel/copyright usr/share/doc/quintel/changelog.gz; do
    grep -qx "\./$want" <<<"$files" || fail "the package lacks $want"
done
stray=$(grep -Ev '^\./usr/(games/quintel|share/(applications|metainfo|man/man6|doc/quintel|icons/hicolor/[^/]+/apps)/[^/]+)$' <<<"$files" || true)
[ -z "$stray" ] || fail "files in unexpected places: $stray"

# No error and no warning; informational tags are shown but pass.
lintian --fail-on error,warning --display-info "$deb" >"$work/lintian" 2>&1 ||
    { cat "$work/lintian" >&2; fail "lintian rejects the package"; }
grep -v "root privileges" "$work/lintian" || true

dpkg-deb -x "$deb" "$work/root"
mkdir -m 700 "$work/runtime"
# The program's first timer tick, which Timer1 waits for until the first frame is on the screen,
# opens the record store: its folder appearing marks that frame.
XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen \
    DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus "$work/root/usr/games/quintel" &
pid=$!
for _ in $(seq 200); do
    [ -d "$work/config/Orvell" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the unpacked program ended before its first frame"
    sleep 0.1
done
[ -d "$work/config/Orvell" ] || fail "the unpacked program showed no frame in 20 s"
kill -0 "$pid" 2>/dev/null || fail "the unpacked program ended after its first frame"
kill "$pid"
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
! kill -0 "$pid" 2>/dev/null || fail "the unpacked program did not end in 20 s after SIGTERM"
wait "$pid" 2>/dev/null || true
echo "package_test: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB, started from its files"
echo "package_test: Depends: $depends"
