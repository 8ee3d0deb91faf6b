# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced, after virtual_display.sh, by the scripts that run the Windows build under Wine:
# the Wine prefix PREFIX_DIR, made on first use with Wine's own fonts ("MS Sans Serif",
# Tahoma), which Debian leaves out of a new prefix, and a Wine server that stays up between
# the programs and ends on exit. The prefix belongs to a build folder, never to the user.
# Usage: source scripts/wine_prefix.sh PREFIX_DIR
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Several tests may find the prefix missing at once; one makes it.
(
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        wineboot -i </dev/null >/dev/null 2>&1
        wineserver -w
        cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    fi
) 9>"$WINEPREFIX.lock"
# Detached from our output, or a test runner would wait for the server to close it.
wineserver -p </dev/null >/dev/null 2>&1
wine cmd /c exit </dev/null >/dev/null 2>&1
wine_end() { wineserver -k 2>/dev/null || true; }
# Before what virtual_display.sh does on exit.
# shellcheck disable=SC2064  # the display's trap is read now, its words run on exit
trap "wine_end; $(trap -p EXIT | cut -d"'" -f2)" EXIT
