#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Quintel's Windows build under Wine on a virtual X display, installed with its installer into
# the build's Wine prefix, next to two reference windows at the same place and size: the game's
# window without the game (win32_controls_reference.exe: its controls at their places under its
# manifest, one waiting thread) and the smallest Win32 window with one text
# (win32_reference.exe). Over alternating runs: the time from process start to the first drawn
# frame and the time the program's threads ran on a CPU until then (steadier on a busy
# machine), the peak memory up to that frame and up to a second after it; what the idle program
# costs over ten seconds after its start; the sizes of the program, the zip and the installer;
# and screenshots of the installed game, dealt, at 96 and at 192 pixels per inch into SHOTS_DIR.
# Figures are for reading; nothing here passes or fails.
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
cmake --build "$windows" --target win32_reference win32_controls_reference >/dev/null
cmake --build "$linux" --target first_frame >/dev/null
measure=$linux/bench/startup/first_frame

# Room for the window at twice its size, at twice its place.
export VIRTUAL_SCREEN=1600x1000x24
# shellcheck source=../../scripts/virtual_display.sh
source scripts/virtual_display.sh
# shellcheck source=../../scripts/wine_prefix.sh
source scripts/wine_prefix.sh win32 "$windows/wine"
wine "$setup" /S </dev/null
quintel=$(winepath -u "$(wine cmd /c echo "%LOCALAPPDATA%" </dev/null | tr -d '\r')")/Programs/Quintel/quintel.exe
names=(label controls quintel)
declare -A program=([label]=$windows/bench/startup/win32_reference.exe
    [controls]=$windows/bench/startup/win32_controls_reference.exe [quintel]=$quintel)

field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" "$2"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# One at a time: the tool takes the first window that draws on the display for the program's.
for name in "${names[@]}"; do "$measure" wine "${program[$name]}" >/dev/null; done  # warm caches
for _ in $(seq "$runs"); do
    for name in "${names[@]}"; do
        "$measure" wine "${program[$name]}" >>"$work/$name.txt"
    done
done
# The median and, in brackets, the middle half of the runs (first to third quartile).
spread() {
    sort -n | awk '{ v[NR] = $1 }
        function at(q,  i) { i = 1 + q * (NR - 1); return v[int(i)] + (i - int(i)) * (v[int(i) + 1] - v[int(i)]) }
        END { printf "%g [%g-%g]", at(0.5), at(0.25), at(0.75) }'
}
median() { cut -d' ' -f1 "$work/$1.$2"; } # PROGRAM FIGURE
for name in "${names[@]}"; do
    for what in first_frame_ms frame_cpu_ms frame_rss_kib peak_rss_kib; do
        field "$what" "$work/$name.txt" | spread >"$work/$name.$what"
    done
    "$measure" --idle 10 wine "${program[$name]}" >"$work/$name.idle"
done

echo "runs: $runs of each, alternating, under Wine; medians [first-third quartile];"
echo "ratios: quintel / controls (the window without the game), quintel / label (one text)"
printf '%-30s %22s %22s %22s %6s %6s\n' "" label controls quintel /ctrl /label
for what in first_frame_ms:"first frame, ms" frame_cpu_ms:"CPU to first frame, ms" \
    frame_rss_kib:"peak RSS to first frame, KiB" \
    peak_rss_kib:"peak RSS to 1 s after, KiB"; do
    key=${what%%:*}
    printf '%-30s %22s %22s %22s %6s %6s\n' "${what#*:}" "$(cat "$work/label.$key")" \
        "$(cat "$work/controls.$key")" "$(cat "$work/quintel.$key")" \
        "$(ratio "$(median quintel "$key")" "$(median controls "$key")")" \
        "$(ratio "$(median quintel "$key")" "$(median label "$key")")"
done
for what in idle_cpu_ms idle_switches; do
    printf '%-30s %22s %22s %22s\n' "idle 10 s: ${what#idle_}" "$(field "$what" "$work/label.idle")" \
        "$(field "$what" "$work/controls.idle")" "$(field "$what" "$work/quintel.idle")"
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
        game=$!
        window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quintel$' | head -1)
        sleep 1  # the first tick shows the record
        xdotool windowfocus --sync "$window" key Return key 1 key 3  # deals, ticks two cards
        sleep 1
        import -window "$window" "$shots/quintel-$dpi-dpi.png"
        kill "$game"
        ended "$game" "the game at $dpi dpi" 30 || true
    done
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f </dev/null >/dev/null 2>&1
    echo "screenshots: $shots/quintel-96-dpi.png, $shots/quintel-192-dpi.png"
fi
wine "$(dirname "$quintel")/uninstall.exe" /S </dev/null
