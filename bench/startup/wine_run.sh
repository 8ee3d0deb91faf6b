#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Quintel's Windows build under Wine on a virtual X display, installed with its installer into
# the build's Wine prefix, next to the smallest Win32 window at the same place and size
# (win32_reference.exe): time from process start to the first drawn frame over alternating
# runs, peak memory, and what the idle program costs over ten seconds after its start; the
# sizes of the program, the zip and the installer; and screenshots of the installed game, dealt,
# at 96 and at 192 pixels per inch into SHOTS_DIR. Figures are for reading; nothing here passes
# or fails.
# Usage: bench/startup/wine_run.sh [WINDOWS_BUILD] [LINUX_BUILD] [RUNS] [SHOTS_DIR]
#        (defaults: build/windows, build/default, 20, no screenshots)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/../.."
windows=$(realpath "${1:-build/windows}")
linux=${2:-build/default}
runs=${3:-20}
shots=${4:+$(realpath "$4")}

made=$(scripts/package windows "$windows")
setup=$(grep -- '-setup\.exe$' <<<"$made")
zip=$(grep -- '\.zip$' <<<"$made")
cmake --build "$windows" --target win32_reference >/dev/null
cmake --build "$linux" --target first_frame >/dev/null
measure=$linux/bench/startup/first_frame
reference=$windows/bench/startup/win32_reference.exe

# Room for the window at twice its size, at twice its place.
export VIRTUAL_SCREEN=1600x1000x24
# shellcheck source=../../scripts/virtual_display.sh
source scripts/virtual_display.sh
# shellcheck source=../../scripts/wine_prefix.sh
source scripts/wine_prefix.sh "$windows/wine"
wine "$setup" /S </dev/null
quintel=$(winepath -u "$(wine cmd /c echo "%LOCALAPPDATA%" </dev/null | tr -d '\r')")/Programs/Quintel/quintel.exe
names=(reference quintel)
declare -A program=([reference]=$reference [quintel]=$quintel)

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One at a time: the tool takes the first window that draws on the display for the program's.
for name in "${names[@]}"; do "$measure" wine "${program[$name]}" >/dev/null; done  # warm caches
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        "$measure" wine "${program[$name]}" >>"$work/$name.txt"
    done
done
for name in "${names[@]}"; do
    field first_frame_ms "$work/$name.txt" | median >"$work/$name.ms"
    field peak_rss_kib "$work/$name.txt" | median >"$work/$name.rss"
    "$measure" --idle 10 wine "${program[$name]}" >"$work/$name.idle"
done

echo "runs: $runs of each, alternating, under Wine; ratio is quintel / reference"
printf '%-28s %12s %12s %8s\n' "" reference quintel ratio
row() { printf '%-28s %12s %12s %8s\n' "$1" "$2" "$3" "$(ratio "$3" "$2")"; }
row "first frame, median ms" "$(cat "$work/reference.ms")" "$(cat "$work/quintel.ms")"
row "peak RSS, median KiB" "$(cat "$work/reference.rss")" "$(cat "$work/quintel.rss")"
for what in idle_cpu_ms idle_switches; do
    printf '%-28s %12s %12s\n' "idle 10 s: ${what#idle_}" "$(field "$what" "$work/reference.idle")" \
        "$(field "$what" "$work/quintel.idle")"
done
kib() { echo "$(du -k "$1" | cut -f1) KiB"; }
echo "installed quintel.exe: $(kib "$quintel"); $(basename "$zip"): $(kib "$zip"); $(basename "$setup"): $(kib "$setup")"

# The installed game as a player sees it after a deal, at each density Windows is set to.
if [ -n "$shots" ]; then
    mkdir -p "$shots"
    for dpi in 96 192; do
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
            </dev/null >/dev/null 2>&1
        wine "$quintel" </dev/null &
        window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quintel$' | head -1)
        sleep 1  # the first tick shows the record
        xdotool windowfocus --sync "$window" key Return key 1 key 3  # deals, ticks two cards
        sleep 1
        import -window "$window" "$shots/quintel-$dpi-dpi.png"
        kill $!
        wait $! 2>/dev/null || true
    done
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f </dev/null >/dev/null 2>&1
    echo "screenshots: $shots/quintel-96-dpi.png, $shots/quintel-192-dpi.png"
fi
wine "$(dirname "$quintel")/uninstall.exe" /S </dev/null
