# shellcheck shell=bash
# SPDX-License-Identifier: MIT
# Sourced by the end-to-end tests once the program's window is found at $X,$Y: the places of the
# client area, screenshots of the window and checks of places in them, waits that poll for a
# check with a deadline, and clicks. The sourcing script defines fail, and stored (the record).

# Places in the client area, as width x height + left + top.
# shellcheck disable=SC2034  # not every test looks at every place
{
    frames=(69x94+25+9 69x94+121+9 69x94+217+9 69x94+313+9 69x94+409+9)  # inside the card frames
    prompt=189x13+160+142
    result=150x13+8+160
    credit=40x13+88+192
    record=40x13+96+212
    box1=20x17+53+112
    box2=20x17+150+112
}

# shellcheck disable=SC2154  # $work comes from scripts/virtual_display.sh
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
stores() { [ "$(stored)" = "$1" ]; }

# Runs a check until it holds, for up to ten seconds, or poll_seconds.
poll() { # WHAT CHECK...
    local what=$1 deadline=$((SECONDS + ${poll_seconds:-10}))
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
