#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the zip and the installer with scripts/package windows from a Windows build, checks the
# zip's files and its program's version information, then, in the build's Wine prefix on a
# virtual display: the installer's and the uninstaller's windows name the game at their foot,
# not the tool that made them (their texts read back by window_texts.exe); it installs silently
# as a player without administrator rights would: the program, with its version information, in
# the user's programs folder, its Start-menu entry and its entry in the installed programs; the
# installed program starts and stores its record; the silent uninstaller removes the program and
# its entries and leaves the record as it was. The installer is a 32-bit program: in the 64-bit
# build (win64), made for a kernel that runs no 32-bit program, that part is reported as skipped.
# Usage: windows_package_test.sh BUILD_DIR VERSION WINDOW_TEXTS_EXE win32|win64
set -euo pipefail
build=$(cd "$1" && pwd)
version=$2
window_texts=$3
arch=$4
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

for tool in wine makensis Xvfb xdotool; do
    command -v "$tool" >/dev/null ||
        { echo "windows_package_test: skipped: $tool is missing (scripts/setup test installs it)"; exit 77; }
done

fail() { echo "windows_package_test: $*" >&2; exit 1; }

# shellcheck source=../../scripts/virtual_display.sh
source "$source_dir/scripts/virtual_display.sh"
made=$("$source_dir/scripts/package" windows "$build" 2>"$work/package.log") ||
    { cat "$work/package.log" >&2; fail "no zip and installer made"; }
zip=$(grep -x ".*/quintel-$version-win32\.zip" <<<"$made") || fail "no quintel-$version-win32.zip: $made"
setup=$(grep -x ".*/quintel-$version-win32-setup\.exe" <<<"$made") ||
    fail "no quintel-$version-win32-setup.exe: $made"
[ "$(cmake -E tar tf "$zip" | sort | tr '\n' ' ')" = "Quintel/ Quintel/LIESMICH.txt Quintel/quintel.exe " ] ||
    fail "the zip holds $(cmake -E tar tf "$zip" | tr '\n' ' ')"
# A program's version information, as the file's properties show it: each name, after the
# entry's sizes, then its text, in UTF-16 between zeros.
version_info() { # EXE NAME
    { iconv -f UTF-16LE -t UTF-8 -c <"$1" 2>/dev/null || true; } | tr '\0' '\n' |
        awk -v name="$2" 'found && NF { print; exit }
            substr($0, length($0) - length(name) + 1) == name { found = 1 }'
}
expect_version_info() { # EXE
    local field
    for field in ProductName:Quintel ProductVersion:"$version" FileVersion:"$version" CompanyName:Orvell; do
        [ "$(version_info "$1" "${field%%:*}")" = "${field#*:}" ] ||
            fail "$1's ${field%%:*} is '$(version_info "$1" "${field%%:*}")', not '${field#*:}'"
    done
    [[ "$(version_info "$1" FileDescription)" == "Quintel – Fünf-Karten-Poker"* ]] ||
        fail "$1's FileDescription is '$(version_info "$1" FileDescription)'"
}
(cd "$work" && cmake -E tar xf "$zip")
expect_version_info "$work/Quintel/quintel.exe"
if [ "$arch" = win64 ]; then
    [ "$(head -c2 "$setup")" = MZ ] || fail "$setup is no Windows program"
    echo "windows_package_test: skipped: the installer is a 32-bit program, not run in the 64-bit" \
        "build; $(basename "$zip") and its program's version information checked, $(basename "$setup") made"
    exit 77
fi

# shellcheck source=../../scripts/wine_prefix.sh
source "$source_dir/scripts/wine_prefix.sh" "$arch" "$build/wine"
# The Unix path of a folder that Windows names by a variable.
folder() { winepath -u "$(wine cmd /c echo "%$1%" </dev/null | tr -d '\r')"; }
reg_value() { # KEY VALUE: the value's data, or nothing
    { wine reg query "$1" /v "$2" </dev/null 2>/dev/null || true; } | tr -d '\r' |
        sed -n "s/^ *$2 \{1,\}REG_[A-Z_]* \{1,\}//p"
}
record_key='HKCU\Software\Orvell\Quintel'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quintel'
programs=$(folder LOCALAPPDATA)/Programs/Quintel
menu_entry=$(folder APPDATA)/Microsoft/Windows/Start\ Menu/Programs/Quintel.lnk
wine reg delete "$record_key" /f </dev/null >/dev/null 2>&1 || true

# The window of this title shows "Quintel VERSION" at its foot and nowhere the tool's name; then
# it is cancelled with Esc, as a player would, and goes.
expect_branding() { # TITLE
    local window texts
    window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1) ||
        fail "no window '$1' opened"
    texts=$(wine "$window_texts" "$1" </dev/null | tr -d '\r') || fail "the window '$1' has gone"
    grep -q " \"Quintel $version\"\$" <<<"$texts" ||
        fail "the window '$1' does not show 'Quintel $version': $texts"
    ! grep -qi nullsoft <<<"$texts" || fail "the window '$1' names its tool: $texts"
    xdotool windowfocus --sync "$window" key Escape
    local deadline=$((SECONDS + 20))
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null; do
        ((SECONDS < deadline)) || fail "the window '$1' stays after Esc"
        sleep 0.1
    done
}
wine "$setup" </dev/null &
expect_branding "Installation von Quintel"
ended $! "the installer cancelled with Esc" 30 || true

wine "$setup" /S </dev/null || fail "the silent install failed"
[ -f "$programs/quintel.exe" ] || fail "quintel.exe is not in $programs"
[ -f "$menu_entry" ] || fail "no Start-menu entry $menu_entry"
installed_exe=$(winepath -w "$programs/quintel.exe")
expect_version_info "$programs/quintel.exe"
expect_entry() { # VALUE DATA
    [ "$(reg_value "$uninstall_key" "$1")" = "$2" ] ||
        fail "the uninstall entry's $1 is '$(reg_value "$uninstall_key" "$1")', not '$2'"
}
expect_entry DisplayName Quintel
expect_entry DisplayVersion "$version"
expect_entry Publisher Orvell
expect_entry DisplayIcon "$installed_exe,0"
expect_entry QuietUninstallString "\"$(winepath -w "$programs/uninstall.exe")\" /S"

# The installed program shows its window and, at its first tick, stores the first record.
wine "$installed_exe" </dev/null &
pid=$!
timeout 20 xdotool search --sync --onlyvisible --name '^Quintel$' >/dev/null ||
    fail "the installed program shows no window"
deadline=$((SECONDS + 20))
until record=$(reg_value "$record_key" Quintel) && [ -n "$record" ]; do
    ((SECONDS < deadline)) || fail "the installed program stored no record in 20 s"
    sleep 0.1
done
kill "$pid"
ended "$pid" "the installed program" 30 || true

# The uninstaller copies itself away, starts the copy and ends: its window is the copy's, and
# what it removes goes a moment after.
wine "$programs/uninstall.exe" </dev/null || fail "the uninstaller did not start"
expect_branding "Deinstallation von Quintel"
wine "$programs/uninstall.exe" /S </dev/null || fail "the silent uninstall failed"
deadline=$((SECONDS + 20))
while [ -e "$programs" ] && ((SECONDS < deadline)); do sleep 0.1; done
[ ! -e "$programs" ] || fail "the uninstall left $(ls "$programs")"
[ ! -e "$menu_entry" ] || fail "the uninstall left the Start-menu entry"
! wine reg query "$uninstall_key" </dev/null >/dev/null 2>&1 || fail "the uninstall left its entry"
[ "$(reg_value "$record_key" Quintel)" = "$record" ] ||
    fail "the record was $record before the uninstall and is '$(reg_value "$record_key" Quintel)' after it"
echo "windows_package_test: $(basename "$zip") $(du -k "$zip" | cut -f1) KiB," \
    "$(basename "$setup") $(du -k "$setup" | cut -f1) KiB; installed, started, uninstalled, record $record kept"
