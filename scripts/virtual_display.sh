# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the scripts that run the real program: a scratch folder $work holding private
# runtime and settings folders, so the player's record is never touched, and a virtual X
# display of VIRTUAL_SCREEN (default 800x600x24), with no session bus. On exit every background
# job (the display, the program) ends and $work goes. ended waits for a job with a deadline.
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# Where no session bus runs, D-Bus would start one for a program on this display through
# dbus-launch (dbus-x11): a bus that outlives the program, and the display, and anyone waiting
# for them. An address where nothing listens gives the programs none.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

Xvfb -displayfd 3 -screen 0 "${VIRTUAL_SCREEN:-800x600x24}" -nolisten tcp 3>"$work/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$work/display")
export DISPLAY

# Waits for the background job PID to end, for up to SECONDS (default 20), and returns its
# status; one that outlasts that is named, with what else of this run still runs, killed, and
# ends the script.
ended() { # PID WHAT [SECONDS]
    local deadline=$((SECONDS + ${3:-20}))
    while kill -0 "$1" 2>/dev/null; do
        if ((SECONDS >= deadline)); then
            echo "gave up after ${3:-20} s waiting for $2 to end; running: $(leftovers)" >&2
            kill -KILL "$1" 2>/dev/null || true
            exit 1
        fi
        sleep 0.05
    done
    wait "$1"
}

# What programs of this run left behind: the processes started with its runtime folder that are
# no job of this script, as "PID COMMAND" lines.
leftovers() {
    # The processes are listed before any is started here, so that none of those is among them.
    local environs=(/proc/[0-9]*/environ) pids
    pids=$(grep -lzxF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" "${environs[@]}" 2>/dev/null |
        cut -d/ -f3 | paste -sd, -) || true
    [ -n "$pids" ] || return 0
    ps -o pid=,ppid=,args= -p "$pids" | awk -v us=$$ '$2 != us { $2 = ""; print }'
}
