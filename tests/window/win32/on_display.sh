#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command of Wine's (wine EXE ARGS...) as the Win32 window tests need it: on an X display
# and with a screen of DPI pixels per inch. At 96, the prefix's own, on the display that is set,
# else on a virtual one; at any other density in a prefix of its own beside $WINEPREFIX, made
# on first use, on a virtual screen large enough for the window at that size. With
# without-fonts, in a prefix beside it that lacks Wine's own fonts, as a player's may.
# Usage: on_display.sh DPI [with-fonts|without-fonts] COMMAND...
set -euo pipefail
dpi=$1
shift
fonts=with-fonts
case $1 in with-fonts | without-fonts)
  fonts=$1
  shift
  ;;
esac
if [ "$dpi" = 96 ] && [ "$fonts" = with-fonts ] && [ -n "${DISPLAY:-}" ]; then exec "$@"; fi
scripts=$(dirname "${BASH_SOURCE[0]}")/../../../scripts
export VIRTUAL_SCREEN=1600x1200x24
# shellcheck source=../../../scripts/virtual_display.sh
source "$scripts/virtual_display.sh"
prefix=${WINEPREFIX:?}
[ "$fonts" = with-fonts ] || prefix+=-$fonts
[ "$dpi" = 96 ] || prefix+=-dpi$dpi
if [ "$prefix" != "$WINEPREFIX" ]; then
  # shellcheck source=../../../scripts/wine_prefix.sh
  source "$scripts/wine_prefix.sh" "$prefix" "$fonts"
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    </dev/null >/dev/null 2>&1
fi
status=0
"$@" || status=$?
exit "$status"
