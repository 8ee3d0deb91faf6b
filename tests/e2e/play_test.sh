#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the real program on a virtual X display, as a player would: a round by mouse, the rules
# window, a round by keyboard alone, and a start without FreeSans. Checks the screen and the exact
# record each round leaves. Every wait polls for what it needs, with a deadline.
# Usage: play_test.sh PROGRAM
set -euo pipefail
program=$1

# shellcheck source-path=SCRIPTDIR source=../../scripts/virtual_display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/virtual_display.sh"

fail() {
    echo "play_test: $*" >&2
    exit 1
}

# Places in the client area, as width x height + left + top.
frames=(69x94+25+9 69x94+121+9 69x94+217+9 69x94+313+9 69x94+409+9)  # inside the card frames
prompt=189x13+160+142
result=150x13+8+160
credit=40x13+88+192
record=40x13+96+212
box1=20x17+53+112
box2=20x17+150+112

# Starts the program with the given environment and finds its window.
start() {
    env "$@" "$program" 2>"$work/stderr" &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Quintel$' | head -1)
    [ -n "$window" ] || fail "no window"
    eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
    [ "$WIDTH"x"$HEIGHT" = 495x225 ] || fail "window is ${WIDTH}x$HEIGHT"
}
stop() {
    kill "$pid"
    wait "$pid" || true
}

shot() { import -window root -crop 495x225+"$X"+"$Y" +repage "$work/$1.png"; }
# Whether two places, in one screenshot or two, show the same pixels.
alike() { # SHOT PLACE SHOT PLACE
    convert "$work/$1.png" -crop "$2" +repage "$work/a.png"
    convert "$work/$3.png" -crop "$4" +repage "$work/b.png"
    [ "$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1)" = 0 ]
}
same() { alike "$1" "$2" "$3" "$2"; } # SHOT PLACE SHOT
changed() { ! same "$@"; }
# Whether anything dark is drawn at a place.
inked() {
    [ "$(convert "$work/$1.png" -crop "$2" +repage -colorspace Gray -threshold 50% \
        -format '%[fx:mean]' info:)" != 1 ]
}
cards() { for f in "${frames[@]}"; do inked "$1" "$f" || return 1; done; }
no_cards() { for f in "${frames[@]}"; do ! inked "$1" "$f" || return 1; done; }
prompted() { inked "$1" "$prompt"; }
stored() { sed -n 's/^Quintel=//p' "$XDG_CONFIG_HOME/Orvell/Quintel.conf" 2>/dev/null; }
stores() { [ "$(stored)" = "$1" ]; }
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q "Icon (32 x 32)"; }
rules_shown() { xdotool search --onlyvisible --name '^Spielregeln$' >/dev/null; }
rules_gone() { ! rules_shown; }

# Runs a check until it holds, for up to ten seconds.
poll() { # WHAT CHECK...
    local what=$1 deadline=$((SECONDS + 10))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "gave up waiting until $what"
        sleep 0.1
    done
}
# Takes screenshots until a check of the newest holds; that one is kept as NAME.
await() { # NAME WHAT CHECK... (the check gets the screenshot's name last)
    local name=$1 what=$2
    shift 2
    poll "$what" shot_holds "$@"
    cp "$work/now.png" "$work/$name.png"
}
shot_holds() { shot now && "$@" now; }

click() { xdotool mousemove $((X + $1)) $((Y + $2)) click 1; }
key() { xdotool windowfocus --sync "$window" key "$1"; }

# A round ends either below the record, which then stays as it was, or above it: then the window
# shows the credit as the new record and stores it. A new start shows the stored record, which
# must look exactly as that credit did; the new run goes on from there, its window shot as NAME.
check_record() { # SHOT_BEFORE SHOT_AFTER STORED_BEFORE NAME
    if same "$1" "$record" "$2"; then
        stores "$3" || fail "the record changed from $3 to $(stored) with no new best"
    else
        alike "$2" "$credit" "$2" "$record" || fail "the new record shown is not the credit"
        (($(stored) > $3)) || fail "a new best of $(stored) is not above $3"
    fi
    cp "$work/$2.png" "$work/last.png"
    stop
    start
    await "$4" "the stored record is shown" shows_last_record
}
shows_last_record() { alike last "$record" "$1" "$record"; }

# A round by mouse.
start
poll "the record is stored" stores 1000
poll "the window has a 32x32 icon" has_icon
shot start
no_cards start || fail "a card is shown before the first deal"
click 197 196 # Start
await dealt "the cards are dealt" cards
prompted dealt || fail "the prompt is not shown after Start"
click 60 120 # the box under the first card
await ticked "the first box is ticked" changed dealt "$box1"
click 155 56 # the second card itself
await ticked "the second card is ticked" changed dealt "$box2"
click 293 196 # Tauschen
await exchanged "the round is settled" changed dealt "$result"
cards exchanged || fail "a frame is empty after Tauschen"
! prompted exchanged || fail "the prompt is still shown after Tauschen"
for k in 1 2; do
    changed dealt "${frames[k - 1]}" exchanged || fail "the ticked card $k was not exchanged"
done
for k in 3 4 5; do
    same dealt "${frames[k - 1]}" exchanged || fail "the unticked card $k was exchanged"
done

# The rules window opens beside the game, never over it; Esc closes it, and the game is as it
# was.
key F1
poll "F1 shows the rules" rules_shown
rules=$(xdotool search --onlyvisible --name '^Spielregeln$' | head -1)
eval "$(xdotool getwindowgeometry --shell "$rules" | sed 's/^/RULES_/')"
((RULES_X + RULES_WIDTH <= X || RULES_X >= X + WIDTH || RULES_Y + RULES_HEIGHT <= Y ||
    RULES_Y >= Y + HEIGHT)) ||
    fail "the rules window at ${RULES_X},$RULES_Y lies over the game"
xdotool key Escape
poll "Esc closes the rules" rules_gone
shot after_rules
same exchanged 495x225+0+0 after_rules || fail "the rules window changed the game's window"
check_record start exchanged 1000 restarted
echo "play_test: a round by mouse, record $(stored)"

# A round by keyboard alone, on from the new start: Return deals, a digit ticks, Return exchanges.
before=$(stored)
key Return
await dealt "Return deals" cards
key 1
await ticked "1 ticks the first box" changed dealt "$box1"
key Return
await exchanged "Return settles the round" changed dealt "$result"
changed dealt "${frames[0]}" exchanged || fail "the ticked first card was not exchanged"
for k in 2 3 4 5; do
    same dealt "${frames[k - 1]}" exchanged || fail "the unticked card $k was exchanged"
done
check_record restarted exchanged "$before" restarted
stop
echo "play_test: a round by keyboard, record $(stored)"

# Without FreeSans the texts are set in the system's sans-serif face, small enough to fit: no text
# touches its neighbour or leaves the window. Each gap is the column in front of a neighbour
# (Label2, Label6, Label10), the inside of a frame's right end, or the window's right edge.
{
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    for dir in /usr/share/fonts/*/*; do
        [[ $dir == *freefont* ]] || echo "<dir>$dir</dir>"
    done
    echo '<include ignore_missing="yes">/etc/fonts/conf.d</include>'
    echo "<cachedir>$work/fontconfig</cachedir></fontconfig>"
} >"$work/fonts.conf"
start FONTCONFIG_FILE="$work/fonts.conf"
key Return
await dealt "Return deals" cards
key Return
await exchanged "Return settles the round" changed dealt "$result"
key Return
await next "Return deals again" prompted
stop
[ "$(grep -c 'Weder MS Sans Serif noch FreeSans' "$work/stderr")" = 1 ] ||
    fail "no single warning about the missing face: $(cat "$work/stderr")"
for s in dealt exchanged next; do
    for gap in 1x13+87+192 1x13+431+189 1x13+95+212 6x22+130+186 12x85+483+140; do
        ! inked "$s" "$gap" || fail "a text runs into the gap $gap when $s"
    done
done
echo "play_test: without FreeSans, $(grep -o 'in .* gesetzt' "$work/stderr")"
