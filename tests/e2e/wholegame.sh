#!/usr/bin/env bash
# A whole game of five 30-second turns with the installed game under a window
# manager, driven only by keys and clicks (about three minutes; not part of
# ./test, run it with `ctest -L slow`). Every turn the visible word is typed
# five times, then the player goes on typing a word that is not in the list,
# with blanks and Returns, right through the last tick of the turn: those keys
# must press no button (a Space once pressed "End Game" and lost the game).
# After turn 5 they must not enter a name in the "Congratulations!" window
# either; the name typed once the keys have rested is stored with the game's
# total.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh" "$1"

start_window_manager
start_one_word_game

entry_window() {
    xdotool search --onlyvisible --name '^Congratulations!$' 2> /dev/null | head -n 1
}
keep_typing() {
    xdotool type --delay 20 'stone '
    xdotool key Return
}

for turn in 1 2 3 4 5; do
    if [ "$turn" -eq 1 ]; then
        xdotool key Return # "Start Game"
    else
        click_control "$window" 453 25 100 20 # "Start Turn"
    fi
    started=$(date +%s)
    sleep 1.2
    for _ in 1 2 3 4 5; do
        xdotool type --delay 20 cat
        xdotool key Return
        sleep 0.3
    done
    # Typing on until a second after the turn's 30 seconds are over.
    while [ $(($(date +%s) - started)) -lt 32 ]; do
        keep_typing
    done
done

# The keys of the game go on while the name window comes up, and a moment after.
for _ in $(seq 50); do
    [ -n "$(entry_window)" ] && break
    keep_typing
done
entry=$(entry_window)
[ -n "$entry" ] || fail "the game's total did not lead to the name entry (was the game ended by a key?)"
for _ in 1 2 3 4 5; do
    keep_typing
done
echo "keys went to: $(xdotool getwindowname "$(xdotool getwindowfocus)" 2> /dev/null)"
[ -n "$(entry_window)" ] || fail "the keys typed for the game entered a name"
[ "$(cat "$XDG_CONFIG_HOME/glyphtrainscores.txt")" = "$(printf ' \t0\n%.0s' $(seq 10))" ] \
    || fail "the scores file changed before a name was entered"

# The window is ready once the keys have rested for 1.5 s.
sleep 3
xdotool windowactivate --sync "$entry"
xdotool type --delay 20 Tester
xdotool key Return
timeout 10 xdotool search --sync --onlyvisible --name '^High Scores$' > /dev/null \
    || fail "the High Scores window did not show"

top=$(head -n 1 "$XDG_CONFIG_HOME/glyphtrainscores.txt")
[ "$top" = $'Tester\t375' ] || fail "the scores file starts with: $top (expected Tester, 375: 25 hits of 15)"
[ "$(wc -l < "$XDG_CONFIG_HOME/glyphtrainscores.txt")" -eq 10 ] || fail "the scores file does not hold ten lines"

xdotool windowactivate --sync "$window"
xdotool key ctrl+q
wait_for_exit 10 || fail "the game ended with status $?"
echo "PASS: five turns typed through their last ticks, the typed words never a name, the entry saved on top"
