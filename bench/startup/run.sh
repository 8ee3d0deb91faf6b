#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Quintel's start-up next to the smallest Qt window (startup_reference), on a virtual X display:
# time from process start to the first drawn frame (X map and damage events) over alternating
# runs, instructions to the first frame under callgrind, peak memory, and what the idle
# program costs over ten seconds. Figures are for reading; nothing here passes or fails.
# Usage: bench/startup/run.sh [BUILD_DIR] [RUNS]   (defaults: build/default, 10)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build=${1:-build/default}
runs=${2:-10}

cmake --build "$build" --target quintel startup_reference first_frame >/dev/null
quintel=$build/window/quintel
reference=$build/bench/startup/startup_reference
measure=$build/bench/startup/first_frame

work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
# A store of its own, so the runs never touch the player's record.
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One at a time: the tool takes the first window that draws on the display for the program's.
"$measure" "$quintel" >/dev/null  # warms the caches and creates the record
for _ in $(seq "$runs"); do
    "$measure" "$reference" >>"$work/reference.txt"
    "$measure" "$quintel" >>"$work/quintel.txt"
done

for name in reference quintel; do
    field first_frame_ms "$work/$name.txt" | median >"$work/$name.ms"
    field peak_rss_kib "$work/$name.txt" | median >"$work/$name.rss"
    # Killed at its first frame, callgrind still writes what it counted up to there.
    program=$reference
    [ "$name" = quintel ] && program=$quintel
    "$measure" valgrind --tool=callgrind --separate-threads=yes \
        --callgrind-out-file="$work/$name.callgrind" "$program" >/dev/null 2>&1
    sed -n 's/^summary: *//p' "$work/$name.callgrind-01" >"$work/$name.ir-main"
    cat "$work/$name.callgrind"-* | sed -n 's/^summary: *//p' | awk '{ s += $1 } END { print s }' \
        >"$work/$name.ir"
    "$measure" --idle 10 "$program" >"$work/$name.idle"
done

echo "runs: $runs of each, alternating"
printf '%-28s %12s %12s %7s\n' "" reference quintel ratio
row() { printf '%-28s %12s %12s %7s\n' "$1" "$2" "$3" "$(ratio "$3" "$2")"; }
row "first frame, median ms" "$(cat "$work/reference.ms")" "$(cat "$work/quintel.ms")"
row "instructions, main thread" "$(cat "$work/reference.ir-main")" "$(cat "$work/quintel.ir-main")"
row "instructions, all threads" "$(cat "$work/reference.ir")" "$(cat "$work/quintel.ir")"
row "peak RSS, median KiB" "$(cat "$work/reference.rss")" "$(cat "$work/quintel.rss")"
printf '%-28s %12s %12s\n' "idle 10 s: CPU ms" \
    "$(field idle_cpu_ms "$work/reference.idle")" "$(field idle_cpu_ms "$work/quintel.idle")"
printf '%-28s %12s %12s\n' "idle 10 s: context switches" \
    "$(field idle_switches "$work/reference.idle")" "$(field idle_switches "$work/quintel.idle")"
