#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Wine prefix PREFIX_DIR of a Windows build, win32 or win64 (the 64-bit build, for a kernel
# that runs no 32-bit program), with Wine's own fonts ("MS Sans Serif",
# Tahoma), which Debian leaves out of a new prefix, and a Wine server that stays up between the
# programs (a start costs seconds without it). The prefix belongs to a build folder, never to
# the user. Sourced by the scripts that run the Windows build under Wine; run with a command, it
# is the Windows build's emulator, through which ctest starts every exe (cmake/mingw-w64-i686.cmake).
# In a win64 prefix, "wine" is 64-bit Wine (scripts/wine64/wine) for the caller and the command.
# The prefix is made on first use, and made anew when its making was cut off. A prefix whose
# name ends in -without-fonts (before a -dpiN) is made as Wine makes one, without them. Wine's background
# services start with the server's first program and keep that program's display: the server
# gets a virtual display of its own for them. They and it run in a session of their own, detached
# from our output, which a test runner would otherwise wait for, and from a test's end. The server
# ends a minute after its last program, its display with it.
# Usage: source scripts/wine_prefix.sh win32|win64 PREFIX_DIR
#        scripts/wine_prefix.sh win32|win64 PREFIX_DIR [COMMAND...]
# Run, it stops at the first failure, as the scripts that source it do.
[ "${BASH_SOURCE[0]}" != "$0" ] || set -euo pipefail
case ${1:-} in
    win32) ;;
    win64) PATH=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine64:$PATH ;;
    *) echo "wine_prefix: the architecture is win32 or win64, not '${1:-}'" >&2; exit 2 ;;
esac
export WINEPREFIX=${2:?} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Several programs may find the prefix or the server missing at once; one makes them. In a win32
# prefix, wine32 must be installed before: a prefix made without it cannot start a 32-bit exe.
# Nothing started here may keep the lock's descriptor, or the lock would last as long as the server.
mkdir -p "$(dirname "$WINEPREFIX")"
(
    flock 9
    if [ ! -f "$WINEPREFIX/.complete" ]; then
        [ -d /usr/share/wine/fonts ] ||
            { echo "wine_prefix: Wine's fonts are missing (scripts/setup windows installs fonts-wine)" >&2; exit 1; }
        wineserver -k 9>&- 2>/dev/null || true
        rm -rf "$WINEPREFIX"
        if ! WINEARCH=$1 timeout 300 wine wineboot.exe -i </dev/null >/dev/null 2>&1 9>&-; then
            case $1 in
                win32) echo "wine_prefix: Wine cannot make $WINEPREFIX: does this machine run 32-bit programs, with wine32:i386?" >&2 ;;
                win64) echo "wine_prefix: Wine cannot make $WINEPREFIX: is wine64 installed?" >&2 ;;
            esac
            exit 1
        fi
        timeout 120 wineserver -w 9>&- ||
            { echo "wine_prefix: the Wine server that made $WINEPREFIX did not end in 120 s" >&2; exit 1; }
        case $WINEPREFIX in
            *-without-fonts | *-without-fonts-dpi*) ;;
            *) cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" ;;
        esac
        touch "$WINEPREFIX/.complete"
    fi
    if wineserver -p60 </dev/null >/dev/null 2>&1 9>&-; then
        display=$(mktemp)
        # shellcheck disable=SC2016  # expanded by the detached shell
        setsid sh -c 'Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$2" & wineserver -w; kill $!' \
            sh "${VIRTUAL_SCREEN:-800x600x24}" "$display" </dev/null >/dev/null 2>&1 9>&- &
        for _ in $(seq 100); do [ -s "$display" ] && break; sleep 0.1; done
        if [ ! -s "$display" ]; then
            wineserver -k 9>&- 2>/dev/null || true
            echo "wine_prefix: Xvfb did not start for the Wine server" >&2
            exit 1
        fi
        DISPLAY=:$(cat "$display") timeout 120 setsid -w wine cmd /c exit </dev/null >/dev/null 2>&1 9>&- ||
            { echo "wine_prefix: Wine's services did not start in 120 s" >&2; exit 1; }
        rm "$display"
    fi
) 9>"$WINEPREFIX.lock"
if [ "${BASH_SOURCE[0]}" = "$0" ] && [ $# -gt 2 ]; then
    shift 2
    exec "$@"
fi
