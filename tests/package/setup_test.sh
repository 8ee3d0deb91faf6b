#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# scripts/setup run by a user without root, with one package missing: it names the package and
# the one command to run as root, without sudo and when sudo refuses, and claims no install; a
# missing package of an architecture dpkg lacks adds that architecture first in the command; a
# package that an installed one provides (npm, bundled with another repository's Node.js) is not
# asked for, and the page's npm packages are installed by npm ci when node_modules lacks them or
# is older than the lockfile.
# Several needs take the packages of each, and a word that is no need is refused with the usage.
# dpkg-query, dpkg, apt-get and sudo are stand-ins on the PATH; nothing is installed or removed.
# Usage: setup_test.sh
set -euo pipefail
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

[ "$(id -u)" -eq 0 ] || { echo "setup_test: skipped: only root can run setup as the user nobody"; exit 77; }
command -v runuser >/dev/null || { echo "setup_test: skipped: runuser is missing"; exit 77; }

fail() { echo "setup_test: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -p "$work/scripts" "$work/bin"
cp "$source_dir/scripts/setup" "$source_dir/scripts/packages.txt" "$work/scripts/"
cp "$source_dir/package-lock.json" "$work/"
# The tools setup uses, and no sudo.
for tool in bash env sed grep id seq dirname; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
stub() { printf '#!/bin/sh\n%s\n' "$2" >"$work/bin/$1"; chmod 755 "$work/bin/$1"; }
# shellcheck disable=SC2016  # expanded by the stand-in
stub dpkg-query 'for last; do :; done; [ "$last" = xvfb ] && exit 1; printf installed'
stub apt-get 'echo "apt-get must not run" >&2; exit 3'

hint="setup: as root, run:  su -c 'apt-get update && apt-get install -y -q --no-install-recommends xvfb'"
run() { # NEED...: setup's output as nobody, and its status
    status=0
    out=$(cd / && runuser -u nobody -- env -i PATH="$work/bin" bash "$work/scripts/setup" "$@" 2>&1) ||
        status=$?
}
expect() { grep -qxF -- "$1" <<<"$out" || fail "${2}: no line '$1' in: $out"; }

run play
if [ "$status" -ne 0 ] || [ -n "$out" ]; then fail "play, nothing missing: status $status, '$out'"; fi

# Several needs take the packages of each; a word that is no need is refused with the usage.
run play test
[ "$status" -eq 1 ] || fail "play test: status $status, '$out'"
expect "setup: missing packages: xvfb" "play test"
for words in "" "play tset" "tset play"; do
    read -ra needs <<<"$words"
    run "${needs[@]}"
    [ "$status" -eq 2 ] || fail "'$words': status $status, '$out'"
    grep -q '^setup: usage: scripts/setup NEED\.\.\. (NEED: play|package|.*test' <<<"$out" ||
        fail "'$words': no usage in: $out"
done

run test
[ "$status" -eq 1 ] || fail "no sudo: status $status"
expect "setup: missing packages: xvfb" "no sudo"
expect "setup: not root and no sudo to install them." "no sudo"
expect "$hint" "no sudo"
grep -q installing <<<"$out" && fail "no sudo: claims to install: $out"

stub sudo 'echo "Sorry, user nobody may not run sudo on this host." >&2; exit 1'
run test
[ "$status" -eq 1 ] || fail "sudo refuses: status $status"
[ "$(head -n1 <<<"$out")" = "Sorry, user nobody may not run sudo on this host." ] ||
    fail "sudo refuses: sudo's own message is not first: $out"
expect "$hint" "sudo refuses"
grep -q installing <<<"$out" && fail "sudo refuses: claims to install: $out"

# shellcheck disable=SC2016  # expanded by the stand-ins
{
    stub dpkg-query 'for last; do :; done; [ "$last" = wine32:i386 ] && exit 1; printf installed'
    stub dpkg '[ "$1" = --print-architecture ] && echo amd64; exit 0'
}
run windows
[ "$status" -eq 1 ] || fail "no i386: status $status"
expect "setup: as root, run:  su -c 'dpkg --add-architecture i386 && apt-get update && \
apt-get install -y -q --no-install-recommends wine32:i386'" "no i386"
# shellcheck disable=SC2016  # expanded by the stand-ins
{
    stub dpkg-query 'case "$*" in *Provides*) printf "installed nodejs-doc, npm (= 10.9.4)\\n" ;;
        *" npm") exit 1 ;; *) printf installed ;; esac'
    stub npm 'echo "npm $* in $PWD"'
}
run web
[ "$status" -eq 0 ] || fail "npm provided: status $status: $out"
expect "npm ci --prefer-offline --no-audit --no-fund in $work" "no node_modules"
mkdir -p "$work/node_modules"
touch "$work/node_modules/.package-lock.json"
run web
if [ "$status" -ne 0 ] || [ -n "$out" ]; then
    fail "node_modules newer than the lockfile: status $status, '$out'"
fi
touch -d '1 hour ago' "$work/node_modules/.package-lock.json"
run web
expect "npm ci --prefer-offline --no-audit --no-fund in $work" "node_modules older than the lockfile"
echo "setup_test: the missing package and the command for root are named, with and without sudo,"
echo "setup_test: for one need and several;"
echo "setup_test: a provided package is not asked for, and npm ci runs when node_modules is old"
