#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Plays the real program on a virtual X display, as a player would: a round by mouse, the rules
# window, a round by keyboard alone, and on Linux a start without FreeSans. Checks the screen and
# the exact record each round leaves. The Windows build plays the same rounds under Wine, in the
# build's Wine prefix, and the texts of its controls are read back from the window as well.
# Every wait polls for what it needs, with a deadline.
# Usage: play_test.sh PROGRAM
#        play_test.sh --wine PROGRAM.exe WINDOW_TEXTS.exe win32|win64 PREFIX_DIR
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")

fail() {
    echo "play_test: $*" >&2
    exit 1
}

wine=false
if [ "$1" = --wine ]; then
    wine=true
    for tool in wine Xvfb xdotool import; do
        command -v "$tool" >/dev/null ||
            { echo "play_test: skipped: $tool is missing (scripts/setup test installs it)"; exit 77; }
    done
    shift
fi
program=$1
# The faces the Linux window is drawn in: FreeSans, the layout's, and DejaVu Sans, which the
# start without FreeSans falls back to.
fonts=/usr/share/fonts/truetype
if ! $wine; then
    for face in freefont/FreeSans:fonts-freefont-ttf dejavu/DejaVuSans:fonts-dejavu-core; do
        [ -f "$fonts/${face%:*}.ttf" ] ||
            fail "$fonts/${face%:*}.ttf is missing (scripts/setup test installs ${face#*:})"
    done
fi

# shellcheck source-path=SCRIPTDIR source=../../scripts/virtual_display.sh
source "$here/../../scripts/virtual_display.sh"
if $wine; then
    window_texts=$2
    # shellcheck source=../../scripts/wine_prefix.sh
    source "$here/../../scripts/wine_prefix.sh" "$3" "$4"
    # Each run starts without a record, as on a new machine.
    wine reg delete 'HKCU\Software\Orvell\Quintel' /f </dev/null >/dev/null 2>&1 || true
    run=(wine "$program")
    stored() {
        { wine reg query 'HKCU\Software\Orvell\Quintel' /v Quintel </dev/null 2>/dev/null || true; } |
            tr -d '\r' | sed -n 's/^ *Quintel \{1,\}REG_[A-Z_]* \{1,\}//p'
    }
else
    run=("$program")
    stored() { sed -n 's/^Quintel=//p' "$XDG_CONFIG_HOME/Orvell/Quintel.conf" 2>/dev/null; }
fi

# shellcheck source=screen_checks.sh
source "$here/screen_checks.sh"

# Starts the program with the given environment and finds its window.
start() {
    env "$@" "${run[@]}" 2>"$work/stderr" </dev/null &
    pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Quintel$' | head -1)
    [ -n "$window" ] || fail "no window"
    eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
    [ "$WIDTH"x"$HEIGHT" = 495x225 ] || fail "window is ${WIDTH}x$HEIGHT"
}
# The program ends, and on Linux leaves nothing running (where no session bus runs, D-Bus could
# start one for it that outlives it); under Wine the server stays for the next program.
stop() {
    kill "$pid"
    ended "$pid" "the program" || true
    $wine || [ -z "$(leftovers)" ] || fail "the program left running: $(leftovers)"
}

has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q "Icon (32 x 32)"; }
rules_shown() { xdotool search --onlyvisible --name '^Spielregeln$' >/dev/null; }
rules_gone() { ! rules_shown; }

key() { xdotool windowfocus --sync "$window" key "$1"; }

# On Windows the texts and states of the controls, as the system has them, must say what the
# screen shows. window_texts.exe lists them: LEFT TOP WIDTH HEIGHT SHOWN ENABLED CHECKED FOCUSED
# CLASS "TEXT"; a control is found by its place, a text's left edge staying where it is.
read_window() {
    wine "$window_texts" </dev/null | tr -d '\r' >"$work/controls" || fail "the window's controls cannot be read"
}
at() { grep -m1 "^$1 $2 " "$work/controls" || echo "none at $1,$2"; }
text_at() { at "$1" "$2" | sed -n 's/^[^"]*"\(.*\)"$/\1/p'; }
state_at() { at "$1" "$2" | cut -d' ' -f"$3"; } # LEFT TOP 5|6|7|8 (shown, enabled, checked, focused)
focused() { read_window && [ "$(state_at "$1" "$2" 8)" = 1 ]; } # LEFT TOP
expect_text() { # LEFT TOP TEXT WHAT
    [ "$(text_at "$1" "$2")" = "$3" ] || fail "$4 reads '$(text_at "$1" "$2")', not '$3'"
}
expect_state() { # LEFT TOP FIELD 0|1 WHAT
    [ "$(state_at "$1" "$2" "$3")" = "$4" ] || fail "$5: $(at "$1" "$2")"
}
boxes=(53 150 248 344 440)
# The name of the card picture shown in each frame, at the frame's top left corner, one a line.
cards_named() {
    for left in 24 120 216 312 408; do
        grep -m1 "^$left 8 73 97 1 " "$work/controls" | sed -n 's/^[^"]*"\(.*\)"$/\1/p' || echo
    done
}
# The window before a deal, after a deal, with boxes ticked, after the exchange of the cards
# of the ticked boxes, after a start.
reads() { # STAGE [BOX...]
    $wine || return 0
    local stage=$1 k
    shift
    read_window
    case $stage in
    start)
        expect_text 88 192 1000 "the credit"
        expect_text 8 160 - "the result"
        expect_text 432 189 0 "the win"
        expect_text 160 184 "&Start" "Button1"
        expect_text 256 184 "&Tauschen" "Button2"
        expect_state 160 184 6 1 "Start is disabled before the first deal"
        expect_state 256 184 6 0 "Tauschen is enabled before the first deal"
        expect_state 160 142 5 0 "the prompt is shown before the first deal"
        ;;
    dealt)
        expect_text 88 192 900 "the credit after the stake"
        expect_text 160 142 "Welche Karten sollen getauscht werden" "the prompt"
        expect_state 160 142 5 1 "the prompt is hidden after Start"
        expect_state 160 184 6 0 "Start is enabled during the exchange"
        expect_state 256 184 6 1 "Tauschen is disabled after Start"
        for k in 1 2 3 4 5; do
            expect_state "${boxes[k - 1]}" 112 6 1 "box $k is disabled after Start"
        done
        expect_state 53 112 8 1 "the focus is not on box 1 after Start"
        cards_named >"$work/dealt.cards"
        [ "$(sort -u "$work/dealt.cards" | grep -c .)" = 5 ] ||
            fail "the frames show the cards '$(paste -sd, "$work/dealt.cards")' after Start"
        ;;
    ticked)
        for k in 1 2 3 4 5; do
            if [[ " $* " == *" $k "* ]]; then
                expect_state "${boxes[k - 1]}" 112 7 1 "box $k is not ticked"
            else
                expect_state "${boxes[k - 1]}" 112 7 0 "box $k is ticked"
            fi
        done
        ;;
    settled)
        local result win
        result=$(text_at 8 160)
        win=$(text_at 432 189)
        grep -qxF -- "$result" <<<$'Sie haben nichts\n1 Paar\n2 Paar\nDrilling\nFlach\nStraße\nFull House\n4 Gleiche\nFarbstraße' ||
            fail "the result reads '$result'"
        [[ $win =~ ^[0-9]+$ ]] || fail "the win reads '$win'"
        expect_text 88 192 $((900 + win)) "the credit after a win of $win"
        cards_named >"$work/settled.cards"
        for k in 1 2 3 4 5; do
            local dealt settled
            dealt=$(sed -n "${k}p" "$work/dealt.cards")
            settled=$(sed -n "${k}p" "$work/settled.cards")
            if [[ " $* " == *" $k "* ]]; then
                [[ -n $settled && $settled != "$dealt" ]] || fail "card $k, ticked, is '$settled'"
            else
                [ "$settled" = "$dealt" ] || fail "card $k, not ticked, went from '$dealt' to '$settled'"
            fi
        done
        expect_state 160 142 5 0 "the prompt is shown after Tauschen"
        expect_state 160 184 8 1 "the focus is not back on Start after Tauschen"
        expect_state 160 184 6 1 "Start is disabled after Tauschen"
        expect_state 256 184 6 0 "Tauschen is enabled after Tauschen"
        ;;
    esac
    # The record the window shows is the one stored, once the first tick has shown it.
    poll "the window shows the stored record" shows_stored_record
}
shows_stored_record() { read_window && [ "$(text_at 96 212)" = "$(stored)" ]; }

# A round ends either below the record, which then stays as it was, or above it: then the window
# shows the credit as the new record once it is stored, a moment after the result. A new start
# shows the stored record, which must look exactly as that credit did; the new run goes on from
# there, its window shot as NAME.
check_record() { # SHOT_BEFORE SHOT_AFTER STORED_BEFORE NAME
    local deadline=$((SECONDS + 2))
    until shot settled && alike settled "$credit" settled "$record"; do
        ((SECONDS < deadline)) || break
        sleep 0.1
    done
    if same "$1" "$record" settled; then
        stores "$3" || fail "the record changed from $3 to $(stored) with no new best"
    else
        alike settled "$credit" settled "$record" || fail "the new record shown is not the credit"
        (($(stored) > $3)) || fail "a new best of $(stored) is not above $3"
    fi
    cp "$work/settled.png" "$work/last.png"
    stop
    start
    await "$4" "the stored record is shown" shows_last_record
    reads start
}
shows_last_record() { alike last "$record" "$1" "$record"; }

# A window is drawn control by control: the checks wait for all of a step to be drawn.
dealt_shown() { cards "$1" && prompted "$1"; }
settled_since() { changed "$1" "$result" "$2" && cards "$2" && ! prompted "$2"; } # DEALT SHOT

# A round by mouse.
start
poll "the record is stored" stores 1000
poll "the window has a 32x32 icon" has_icon
shot start
reads start
no_cards start || fail "a card is shown before the first deal"
click 197 196 # Start
await dealt "the cards and the prompt are shown" dealt_shown
reads dealt
click 60 120 # the box under the first card
await ticked "the first box is ticked" changed dealt "$box1"
click 155 56 # the second card itself
await ticked "the second card is ticked" changed dealt "$box2"
reads ticked 1 2
click 293 196 # Tauschen
await exchanged "the round is settled, cards in every frame and no prompt" settled_since dealt
reads settled 1 2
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
# Without a window manager X gives the focus to no window when the rules window goes, and Wine
# then draws the game's window as inactive; a window manager gives it back to the game.
if $wine; then
    xdotool windowfocus --sync "$window"
    poll "the focus is back on Start after the rules window" focused 160 184
fi
await after_rules "the game's window is drawn as before the rules" same exchanged 495x225+0+0
check_record start exchanged 1000 restarted
echo "play_test: a round by mouse, record $(stored)"

# A round by keyboard alone, on from the new start: Return deals, a digit ticks, Return exchanges.
before=$(stored)
key Return
await dealt "Return deals" dealt_shown
reads dealt
key 1
await ticked "1 ticks the first box" changed dealt "$box1"
reads ticked 1
key Return
await exchanged "Return settles the round" settled_since dealt
reads settled 1
changed dealt "${frames[0]}" exchanged || fail "the ticked first card was not exchanged"
for k in 2 3 4 5; do
    same dealt "${frames[k - 1]}" exchanged || fail "the unticked card $k was exchanged"
done
check_record restarted exchanged "$before" restarted
stop
echo "play_test: a round by keyboard, record $(stored)"
# The runtime folder and the font fallback below are the Linux window's; Windows has its fonts.
$wine && exit 0

# Started outside a session, where no runtime folder is named, the program makes its own, quietly.
start -u XDG_RUNTIME_DIR TMPDIR="$work"
stop
[ "$(stat -c %a "$work/runtime-$(id -u)" 2>/dev/null)" = 700 ] ||
    fail "no private runtime folder in $work: $(ls -l "$work")"
! grep -q XDG_RUNTIME_DIR "$work/stderr" || fail "a warning without a runtime folder: $(cat "$work/stderr")"

# Without FreeSans the texts are set in the system's sans-serif face, here DejaVu Sans, the only
# one left, small enough to fit: no text touches its neighbour or leaves the window. Each gap is
# the column in front of a neighbour (Label2, Label6, Label10), the inside of a frame's right end,
# or the window's right edge.
{
    echo '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
    echo "<dir>$fonts/dejavu</dir>"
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
grep -q 'Die Texte werden in DejaVu Sans mit' "$work/stderr" ||
    fail "the texts are not set in DejaVu Sans: $(cat "$work/stderr")"
for s in dealt exchanged next; do
    for gap in 1x13+87+192 1x13+431+189 1x13+95+212 6x22+130+186 12x85+483+140; do
        ! inked "$s" "$gap" || fail "a text runs into the gap $gap when $s"
    done
done
echo "play_test: without FreeSans, $(grep -o 'in .* gesetzt' "$work/stderr")"
