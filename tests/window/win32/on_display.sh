#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs a command of Wine's (wine EXE ARGS...) as the Win32 window tests need it: on an X display,
# the one that is set or else a virtual one of its own, and with a screen of DPI pixels per
# inch. 96 is the prefix's own; any other density gets a prefix of its own beside it, made once.
# Usage: on_display.sh DPI COMMAND...
set -euo pipefail
dpi=$1
shift
if [ "$dpi" != 96 ]; then
  export WINEPREFIX=${WINEPREFIX:-$HOME/.wine}-dpi$dpi
  (
    flock 9
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
      wineboot -i </dev/null >/dev/null 2>&1
      wineserver -w
      cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
      wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
        </dev/null >/dev/null 2>&1
      wineserver -w
    fi
  ) 9>"$WINEPREFIX.lock"
fi
if [ -n "${DISPLAY:-}" ]; then exec "$@"; fi
# A screen large enough for the window at twice its size.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "on_display: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY
status=0
"$@" || status=$?
exit "$status"
