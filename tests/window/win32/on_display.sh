#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command of Wine's (wine EXE ARGS...) as the Win32 window tests need it: on an X display
# and with a screen of DPI pixels per inch. At 96 in the Windows build's prefix PREFIX_DIR, of
# ARCH (win32 or win64), on the display that is set, else on a virtual one; at any other density
# in a prefix of its own beside it, on a virtual screen large enough for the window at that size
# (scripts/wine_prefix.sh makes both ready). DPI@WIDTHxHEIGHT gives a screen of that size instead,
# in a prefix of its own too: Wine takes the screen's size from the display of the prefix's server.
# Usage: on_display.sh DPI[@WIDTHxHEIGHT] ARCH PREFIX_DIR COMMAND...
set -euo pipefail
dpi=${1%@*}
screen=${1#"$dpi"}
screen=${screen#@}
arch=$2
prefix=$3
shift 3
scripts=$(dirname "${BASH_SOURCE[0]}")/../../../scripts
[ "$dpi" = 96 ] || prefix=$prefix-dpi$dpi
[ -z "$screen" ] || prefix=$prefix-$screen
if [ "$dpi" = 96 ] && [ -z "$screen" ] && [ -n "${DISPLAY:-}" ]; then
  exec "$scripts/wine_prefix.sh" "$arch" "$prefix" "$@"
fi
export VIRTUAL_SCREEN=${screen:-1600x1200}x24
# shellcheck source=../../../scripts/virtual_display.sh
source "$scripts/virtual_display.sh"
# shellcheck source=../../../scripts/wine_prefix.sh
source "$scripts/wine_prefix.sh" "$arch" "$prefix"
if [ "$dpi" != 96 ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null 2>&1
fi
status=0
"$@" || status=$?
exit "$status"
