#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a disk whose every sync takes fifteen seconds (strace's fault injection
# delays fsync and fdatasync), on a virtual X display: the window answers clicks while the first
# tick's write and a settlement's raise wait on the disk, and each write still lands. SIGTERM in
# the middle of a raise ends the program as a close does: a write that lands within five
# seconds is stored, one that does not leaves the old record, and neither leaves a temporary
# file.
# Every wait polls for what it needs, with a deadline. Skips (77) where strace cannot trace.
# Usage: slow_disk_test.sh PROGRAM
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
program=$1

# shellcheck source-path=SCRIPTDIR source=../../scripts/virtual_display.sh
source "$here/../../scripts/virtual_display.sh"
# shellcheck source=screen_checks.sh
source "$here/screen_checks.sh"

fail() {
    echo "slow_disk_test: $*" >&2
    exit 1
}

command -v strace >/dev/null || { echo "strace is missing" >&2; exit 77; }
strace -f --seccomp-bpf -qq -o /dev/null -e trace=fsync true 2>/dev/null ||
    { echo "strace cannot trace here" >&2; exit 77; }

store=$XDG_CONFIG_HOME/Orvell/Quintel.conf

# Starts the program under strace, each sync of its threads delayed by fifteen seconds, long enough
# for a sanitized build on a machine busy with other builds to start, be clicked and show its deal
# before a write lands, or by the given microseconds, and finds its window; $pid is the program's
# own process.
start() { # [DELAY]
    strace -f --seccomp-bpf -qq -o /dev/null -e trace=fsync,fdatasync \
        -e inject=fsync,fdatasync:delay_enter="${1:-15000000}" "$program" 2>"$work/stderr" &
    tracer=$!
    local deadline=$((SECONDS + 10))
    # By its name: strace forks short-lived children of its own to probe the system first.
    until pid=$(pgrep -x -P "$tracer" "$(basename "$program")"); do
        ((SECONDS < deadline)) || fail "the program did not start under strace"
        sleep 0.05
    done
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" --name '^Quintel$' | head -1)
    [ -n "$window" ] || fail "no window"
    eval "$(xdotool getwindowgeometry --shell "$window")" # X, Y, WIDTH, HEIGHT
}
stop() {
    kill "$pid"
    # A close waits five seconds for the write, and the sync under way up to fifteen.
    ended "$tracer" "the program and strace" 40 || true
}

stored() { sed -n 's/^Quintel=//p' "$store" 2>/dev/null; }
raised() { [ -n "$(stored)" ] && (($(stored) > $1)); }
# The game's temporary files beside the store.
writing() { compgen -G "$(dirname "$store")/.Quintel.conf.quintel-write-*" >/dev/null; }

# A check of a screenshot that notes when it held, in nanoseconds, later than the shot was taken.
seen() { # NAME CHECK... (the check gets the screenshot's name last)
    local name=$1
    shift
    "$@" && date +%s%N >"$work/$name.seen"
}
# Whether a write landed after the screen showed NAME: the rename that put the store's file in
# place set its change time. Timed so, a test slowed by a busy machine still tells a deal that
# waited for the write from one that did not.
landed_after() { # NAME
    (($(stat -c %.9Z "$store" | tr -d .) > $(cat "$work/$1.seen")))
}

# The first tick starts the record at 1000: a write that syncs the file, then renames it into
# place, fifteen seconds on this disk. Start deals at once all the same.
start
click 197 196 # Start
await dealt "Start deals while the first write waits on the disk" seen dealt cards
# A write may have all of its sync's fifteen seconds still to go.
poll_seconds=40 poll "the first write lands" stores 1000
landed_after dealt || fail "the deal waited for the first tick's write"
stop
echo "slow_disk_test: the deal answered while the first write waited"

# A record far below any credit: the first tick only reads it, and the round's settlement
# raises it, which waits on the disk while Start deals the next round.
printf '[General]\nQuintel=-5000\n' >"$store"
start
click 197 196 # Start
await dealt "Start deals" cards
click 293 196 # Tauschen
await settled "the round is settled" changed dealt "$result"
click 197 196 # Start, while the raise waits
await again "Start deals while the raise waits on the disk" seen again prompted
poll_seconds=40 poll "the raise lands" raised -5000
landed_after again || fail "the deal waited for the raise's write"
stop
echo "slow_disk_test: the next deal answered while the raise waited; record $(stored)"

# SIGTERM while a raise waits on the disk, once the raise's temporary file is there: the window
# closes, the program waits for the write as a close does, then ends by the signal. Each sync
# takes DELAY microseconds, and a raise syncs twice.
terminate_raise() { # DELAY
    printf '[General]\nQuintel=-5000\n' >"$store"
    start "$1"
    click 197 196 # Start
    await dealt "Start deals" cards
    click 293 196 # Tauschen
    poll "the raise writes its temporary file" writing
    local sent=$SECONDS status=0
    kill -TERM "$pid"
    # A close waits five seconds for the write, and the sync under way up to eight.
    ended "$tracer" "the program and strace after SIGTERM" 40 || status=$?
    ((status == 143)) || fail "SIGTERM ended the program with $status, not by the signal"
    ending=$((SECONDS - sent))
    ! writing || fail "a temporary file is left: $(ls -a "$(dirname "$store")")"
    ! grep -q 'runtime error\|Sanitizer' "$work/stderr" || fail "$(cat "$work/stderr")"
}

# Two syncs of one and a half seconds land within the five seconds that a close gives.
terminate_raise 1500000
raised -5000 || fail "SIGTERM lost the raise: the store holds $(stored)"
echo "slow_disk_test: SIGTERM waited ${ending} s for the raise; record $(stored)"

# Two syncs of eight seconds do not: the program ends at the limit and the old record stays. Its
# end waits for the sync under way, which strace holds back, but not for the second one.
terminate_raise 8000000
stores -5000 || fail "the store holds $(stored), not the old record"
((ending < 12)) || fail "the program took ${ending} s to end after SIGTERM: it waited for the disk"
echo "slow_disk_test: SIGTERM ended a hung raise after ${ending} s; record $(stored)"
