#!/usr/bin/env bash
# An idle game does not wake: after ten hits with sound on (each playing
# Laser through a PulseAudio null sink) and End Game, the installed game's
# threads wake at most a few times over 20 seconds. Qt 6.4's sound effect may
# go on "playing" after its sound and poll its stream 50 times a second.
# Usage: idlewakeups.sh <build dir>
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh" "$1"
start_null_sink

# Context switches of all the game's threads: each is a wake-up.
wakeups() {
    cat /proc/"$game_pid"/task/*/status | awk '/ctxt_switches/ { total += $2 } END { print total }'
}

hit_ten_times() {
    for _ in $(seq 10); do
        xdotool type --delay 20 cat
        xdotool key Return
        sleep 0.5
    done
}

start_one_word_game True
xdotool key Return # Start Game
sleep 1.2
# Heard, or the idle game below would have played nothing to wake for.
heard "Laser of the hits" "$(loudest hit_ten_times)"
click_control "$window" 465 246 100 20 # "End Game"
# The last sound ends, and the sound server plays what it still holds.
sleep 5
before=$(wakeups)
sleep 20
woken=$(($(wakeups) - before))
xdotool key ctrl+q
wait_for_exit 10 || fail "the game ended with status $?"
[ "$woken" -le 100 ] || fail "the idle game woke $woken times in 20 s"
echo "the idle game woke $woken times in 20 s"
