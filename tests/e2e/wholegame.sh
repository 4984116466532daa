#!/usr/bin/env bash
# A whole game of five 30-second turns with the installed game, driven only by
# keys and clicks (about three minutes; not part of ./test, run it with
# `ctest -L slow`): every turn the visible word is typed again and again, the
# game's total beats the tenth score, the player types a name into the
# "Congratulations!" window, and the scores file holds the new entry on top.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh" "$1"

start_one_word_game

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
    sleep $((31 - ($(date +%s) - started)))
done

entry=$(timeout 10 xdotool search --sync --onlyvisible --name '^Congratulations!$' | head -n 1) \
    || fail "the game's total did not lead to the name entry"
xdotool windowfocus --sync "$entry"
xdotool type --delay 20 Tester
xdotool key Return
timeout 10 xdotool search --sync --onlyvisible --name '^High Scores$' > /dev/null \
    || fail "the High Scores window did not show"

top=$(head -n 1 "$XDG_CONFIG_HOME/glyphtrainscores.txt")
[ "$top" = $'Tester\t375' ] || fail "the scores file starts with: $top (expected Tester, 375: 25 hits of 15)"
[ "$(wc -l < "$XDG_CONFIG_HOME/glyphtrainscores.txt")" -eq 10 ] || fail "the scores file does not hold ten lines"

xdotool windowfocus --sync "$window"
xdotool key ctrl+q
wait_for_exit 10 || fail "the game ended with status $?"
echo "PASS: five turns played, the entry saved on top of the table"
