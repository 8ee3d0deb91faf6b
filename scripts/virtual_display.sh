# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the real program: a scratch folder $work holding private
# runtime and settings folders, so the player's record is never touched, and a virtual X
# display of VIRTUAL_SCREEN (default 800x600x24). On exit every background job (the display, the
# program) ends and $work goes.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

Xvfb -displayfd 3 -screen 0 "${VIRTUAL_SCREEN:-800x600x24}" -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY
