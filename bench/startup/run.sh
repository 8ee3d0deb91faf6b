#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# shellcheck disable=SC2086  # the programs' arguments in ${program[...]} are meant to split
# Quintel's start-up next to the smallest Qt window (startup_reference, once at its label's own
# size and once at Quintel's 495 x 225), on a virtual X display: time from process start to the
# first drawn frame (X map and damage events) over alternating runs, instructions to the first
# frame under callgrind, peak memory, and what the idle program costs over ten seconds.
# Figures are for reading; nothing here passes or fails. SCALE runs every program at that
# device pixel ratio (QT_SCALE_FACTOR), as on a high-density screen.
# Usage: bench/startup/run.sh [BUILD_DIR] [RUNS] [SCALE]   (defaults: build/default, 10, 1)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
build=${1:-build/default}
runs=${2:-10}
export QT_SCALE_FACTOR=${3:-1}

cmake --build "$build" --target quintel startup_reference first_frame >/dev/null
measure=$build/bench/startup/first_frame
reference=$build/bench/startup/startup_reference
declare -A program=(
    [reference]="$reference"
    [reference_495x225]="$reference 495 225"
    [quintel]="$build/window/quintel"
)
names=(reference reference_495x225 quintel)

# shellcheck source=scripts/virtual_display.sh
source scripts/virtual_display.sh

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One at a time: the tool takes the first window that draws on the display for the program's.
"$measure" ${program[quintel]} >/dev/null  # warms the caches and creates the record
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        "$measure" ${program[$name]} >>"$work/$name.txt"
    done
done

for name in "${names[@]}"; do
    field first_frame_ms "$work/$name.txt" | median >"$work/$name.ms"
    field peak_rss_kib "$work/$name.txt" | median >"$work/$name.rss"
    # Killed at its first frame, callgrind still writes what it counted up to there.
    "$measure" --at-frame valgrind --tool=callgrind --separate-threads=yes \
        --callgrind-out-file="$work/$name.callgrind" ${program[$name]} >/dev/null 2>&1
    sed -n 's/^summary: *//p' "$work/$name.callgrind-01" >"$work/$name.ir-main"
    cat "$work/$name.callgrind"-* | sed -n 's/^summary: *//p' | awk '{ s += $1 } END { print s }' \
        >"$work/$name.ir"
    "$measure" --idle 10 ${program[$name]} >"$work/$name.idle"
done

echo "runs: $runs of each, alternating, at scale $QT_SCALE_FACTOR; ratios are quintel / reference (label's size) / reference at 495x225"
printf '%-28s %12s %12s %12s %12s\n' "" reference ref_495x225 quintel ratios
row() {
    printf '%-28s %12s %12s %12s %12s\n' "$1" "$2" "$3" "$4" "$(ratio "$4" "$2") $(ratio "$4" "$3")"
}
cell() { cat "$work/$1.$2"; }
row "first frame, median ms" "$(cell reference ms)" "$(cell reference_495x225 ms)" "$(cell quintel ms)"
row "instructions, main thread" "$(cell reference ir-main)" "$(cell reference_495x225 ir-main)" \
    "$(cell quintel ir-main)"
row "instructions, all threads" "$(cell reference ir)" "$(cell reference_495x225 ir)" "$(cell quintel ir)"
row "peak RSS, median KiB" "$(cell reference rss)" "$(cell reference_495x225 rss)" "$(cell quintel rss)"
for what in idle_cpu_ms idle_switches; do
    printf '%-28s %12s %12s %12s\n' "idle 10 s: ${what#idle_}" "$(field "$what" "$work/reference.idle")" \
        "$(field "$what" "$work/reference_495x225.idle")" "$(field "$what" "$work/quintel.idle")"
done
