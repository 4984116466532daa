#!/usr/bin/env bash
# The end of a game under a real X server with a window manager, driven like
# a player, on the game's own code with shorter seconds (glyphtrain_quickgame:
# the first turn takes 3 s, time to hit a word, the others 0.6 s). After the
# first turn, Space starts the next one once the keys have rested.
# 1. A game that does not make the top ten: "cat" and Return typed on through
#    its last tick press nothing. A second later the "Game Over" banner and
#    the total are still on screen and no new game has begun; a Return once
#    the keys have rested starts the next game.
# 2. A game that makes the top ten: its keys typed on through its last tick,
#    then the name typed slowly, a key every 0.6 s, Return included. Nothing
#    is entered before the name window is ready; Return then stores the name
#    whole.
# Usage: endofgame.sh <build dir>
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh" "$1"
start_window_manager

# Starts the quick game with the scores file $1; its window's X id in $window.
start_quick_game() {
    start_one_word_game False "$1" "$build_dir/glyphtrain_quickgame"
}

# How often the game has told $1.
told() { grep -c "^$1\$" "$told_by_game" || true; }

# Waits up to 30 s until the game has told $1 for the $2-th time.
wait_until_told() {
    for _ in $(seq 300); do
        [ "$(told "$1")" -ge "${2:-1}" ] && return 0
        sleep 0.1
    done
    fail "the game never told \"$1\" (${2:-1} times); it told: $(tr '\n' ',' < "$told_by_game")"
}

type_word() {
    xdotool type --delay 20 cat
    xdotool key Return
}

# Types words for up to 30 s until the game has told one of its arguments.
type_until_told() {
    local until=$(($(date +%s) + 30)) what awaited
    awaited=$(printf ' or "%s"' "$@")
    awaited=${awaited# or }
    while :; do
        for what; do
            [ "$(told "$what")" -eq 0 ] || return 0
        done
        kill -0 "$game_pid" 2> /dev/null || fail "the game ended before it told $awaited"
        [ "$(date +%s)" -lt "$until" ] \
            || fail "words typed for 30 s, the game never told $awaited; it told: $(tr '\n' ',' < "$told_by_game")"
        type_word
    done
}

# Snapshot of a control's box in the main window (content-area pixels; the
# content area fills the window's bottom, under the menu bar). The window
# manager's frame moves the window: xwininfo tells where it is.
snapshot() {
    local left=$1 top=$2 width=$3 height=$4 file=$5
    local info x y window_height
    info=$(xwininfo -id "$window")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<< "$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<< "$info")
    window_height=$(sed -n 's/.*Height: *//p' <<< "$info")
    import -window root -crop "${width}x${height}+$((x + left))+$((y + window_height - 318 + top))" "$file"
}
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# Start Game by Return, and words typed in turn 1 until one hits; after it,
# once the keys have rested, Space starts the next turn; turns 3 to 5 by a
# click on "Start Turn". Returns as turn 5 begins.
play_to_the_last_turn() {
    xdotool key Return
    wait_until_told "Start Game"
    sleep 1
    type_until_told Hit "Turn Over"
    [ "$(told Hit)" -gt 0 ] || fail "no word was hit in the first turn"
    wait_until_told "Turn Over" 1
    wait_until_told "Keys rested" 1
    xdotool key space
    wait_until_told "Start Turn" 1
    for turn in 2 3 4; do
        wait_until_told "Turn Over" "$turn"
        click_control "$window" 453 25 100 20
        wait_until_told "Start Turn" "$turn"
    done
}

# Words typed on until the game is over and half a second beyond; the last
# key is a Return.
type_through_the_end() {
    type_until_told "Game Over"
    local until=$(($(date +%s%N) + 500000000))
    while [ "$(date +%s%N)" -lt "$until" ]; do type_word; done
}

quit_game() {
    xdotool windowactivate --sync "$window"
    xdotool key ctrl+q
    wait_for_exit 10 || fail "the game ended with status $?"
}

# 1. Not in the top ten.
start_quick_game "$(printf 'Ann\\t9999\\n%.0s' $(seq 10))"
snapshot 191 18 239 37 "$work/banner-idle.png"
snapshot 555 207 50 20 "$work/total-idle.png"
play_to_the_last_turn
type_through_the_end
rested=$(told "Keys rested")
sleep 1
[ "$(told "Start Game")" -eq 1 ] || fail "a key typed for the game started a new game"
snapshot 191 18 239 37 "$work/banner-over.png"
snapshot 555 207 50 20 "$work/total-over.png"
[ "$(differing_pixels "$work/banner-idle.png" "$work/banner-over.png")" -gt 0 ] \
    || fail "the Game Over banner is gone a second after the game"
[ "$(differing_pixels "$work/total-idle.png" "$work/total-over.png")" -gt 0 ] \
    || fail "the game's total is gone a second after the game"
wait_until_told "Keys rested" $((rested + 1))
xdotool key Return
wait_until_told "Start Game" 2
quit_game
echo "ok: keys typed through the last tick pressed nothing; Return once the keys rested started a game"

# 2. In the top ten: the name typed slowly right after the game.
start_quick_game "$(printf ' \\t0\\n%.0s' $(seq 10))"
scores_before=$(cat "$XDG_CONFIG_HOME/glyphtrainscores.txt")
play_to_the_last_turn
type_through_the_end
# One process for all the keys: starting one per key would eat into the rest.
sleep 0.6
xdotool key --delay 600 S a m Return
[ "$(told "Name entry ready")" -eq 0 ] || fail "the name window was ready while the keys went on"
[ "$(cat "$XDG_CONFIG_HOME/glyphtrainscores.txt")" = "$scores_before" ] \
    || fail "a Return before the name window was ready entered the game"
wait_until_told "Name entry ready"
xdotool key Return
timeout 10 xdotool search --sync --onlyvisible --name '^High Scores$' > /dev/null \
    || fail "the High Scores window did not show"
# The window shows before the file is saved: give the save a moment.
for _ in $(seq 50); do
    top=$(head -n 1 "$XDG_CONFIG_HOME/glyphtrainscores.txt")
    [[ "$top" =~ ^Sam$'\t'[1-9][0-9]*$ ]] && break
    sleep 0.1
done
[[ "$top" =~ ^Sam$'\t'[1-9][0-9]*$ ]] || fail "the scores file starts with: $top (expected Sam and the total)"
quit_game
echo "PASS: the end of a game by keys, under a window manager"
