#!/usr/bin/env bash
# A player's session with the installed game, driven only by keys and clicks:
# a one-word dictionary, Fast and 30-second turns, Start Game by Return, the
# word typed and entered again and again, End Game, then Quit. The points must
# change while playing and go back to 0 at End Game; afterwards the settings
# file holds what was chosen and the game has ended by itself.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh" "$1"

start_one_word_game

# Snapshot of a control's box on screen (content-area pixels, as in the layout).
snapshot() {
    local left=$1 top=$2 width=$3 height=$4 file=$5
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local menu_bar=$((HEIGHT - 318))
    import -window root -crop "${width}x${height}+$((X + left))+$((Y + menu_bar + top))" "$file"
}
differing_pixels() {
    compare -metric AE "$1" "$2" null: 2>&1 || true
}
total_points() { snapshot 555 207 50 20 "$1"; }

total_points "$work/points-idle.png"

xdotool key Return          # "Start Game" is the default button
sleep 1.2                   # at 150 ms a step, the first word has come in whole
for _ in $(seq 10); do
    xdotool type --delay 20 cat
    xdotool key Return
    sleep 0.25
done
total_points "$work/points-played.png"
[ "$(differing_pixels "$work/points-idle.png" "$work/points-played.png")" -gt 0 ] \
    || fail "typing the visible word scored nothing"

click_control "$window" 465 246 100 20   # "End Game"
sleep 0.3
total_points "$work/points-ended.png"
[ "$(differing_pixels "$work/points-idle.png" "$work/points-ended.png")" -eq 0 ] \
    || fail "End Game did not put the total back to 0"

xdotool key ctrl+q
wait_for_exit 10 || fail "the game ended with status $?"

expected=$'False\nShort\nFast\n30'
[ "$(cat "$XDG_CONFIG_HOME/glyphtrain.plist")" = "$expected" ] \
    || fail "the settings file holds: $(cat "$XDG_CONFIG_HOME/glyphtrain.plist")"
echo "PASS: played, ended the game, quit; settings kept"
