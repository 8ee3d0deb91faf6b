# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced, after virtual_display.sh, by the scripts that run the Windows build under Wine:
# the 32-bit Wine prefix PREFIX_DIR, made on first use with Wine's own fonts ("MS Sans Serif",
# Tahoma), which Debian leaves out of a new prefix, and a Wine server that stays up between
# the programs (a start costs seconds without it). The prefix belongs to a build folder, never
# to the user. Wine's background services start with the first program in the server, on
# this display and detached from our output, which a test runner would otherwise wait for;
# a server that was already running, as scripts/test starts one for all the tests, is left
# to its owner, else it ends on exit.
# With without-fonts the prefix is made as Wine makes one, without them.
# Usage: source scripts/wine_prefix.sh PREFIX_DIR [without-fonts]
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Several tests may find the prefix missing at once; one makes it. wine32 must be installed
# before: a prefix made without it cannot start a 32-bit exe.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        WINEARCH=win32 wineboot -i </dev/null >/dev/null 2>&1
        wineserver -w
        if [ "${2:-}" != without-fonts ]; then
            cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
        fi
    fi
) 9>"$WINEPREFIX.lock"
if wineserver -p </dev/null >/dev/null 2>&1; then
    wine cmd /c exit </dev/null >/dev/null 2>&1
    # Before what virtual_display.sh does on exit.
    # shellcheck disable=SC2064  # the display's trap is read now, its words run on exit
    trap "wineserver -k 2>/dev/null || true; $(trap -p EXIT | cut -d"'" -f2)" EXIT
fi
