#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays one round in the real program on a virtual X display, as a player would: clicks
# Start, ticks a card, clicks Tauschen, and checks the screen and the stored record.
# Usage: play_test.sh PROGRAM
set -euo pipefail
program=$1

source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.sh"

fail() { echo "play_test: $*" >&2; exit 1; }

"$program" &
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quintel$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
[ "$WIDTH"x"$HEIGHT" = 495x225 ] || fail "window is ${WIDTH}x$HEIGHT"

# Clicks at a point of the client area.
click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; sleep 0.5; }
shot() { import -window root -crop 495x225+"$X"+"$Y" +repage "$work/$1.png"; }
# The share of light pixels in a part of a screenshot: 1 when nothing dark is drawn there.
light() {
    convert "$work/$1.png" -crop "$2" +repage -colorspace Gray -threshold 50% \
        -format '%[fx:mean]' info:
}
inked() { [ "$(light "$1" "$2")" != 1 ]; }

sleep 0.5
xprop -id "$window" _NET_WM_ICON | grep -q "Icon (32 x 32)" || fail "the window has no 32x32 icon"
shot start
for left in 24 120 216 312 408; do
    inked start 69x94+$((left + 1))+9 && fail "a card is shown before the first deal"
done

click 197 196  # Start
shot dealt
for left in 24 120 216 312 408; do
    inked dealt 69x94+$((left + 1))+9 || fail "no card in the frame at $left after Start"
done
inked dealt 189x13+160+142 || fail "the prompt is not shown after Start"

click 60 120   # the box under the first card
click 293 196  # Tauschen
shot exchanged
for left in 24 120 216 312 408; do
    inked exchanged 69x94+$((left + 1))+9 || fail "no card in the frame at $left after Tauschen"
done
inked exchanged 189x13+160+142 && fail "the prompt is still shown after Tauschen"
inked exchanged 150x13+8+160 || fail "no result text after Tauschen"

record=$(sed -n 's/^Quintel=//p' "$XDG_CONFIG_HOME/Orvell/Quintel.conf")
[[ "$record" =~ ^[0-9]+$ ]] && [ "$record" -ge 1000 ] || fail "stored record is '$record'"
echo "play_test: dealt, exchanged, record $record"
