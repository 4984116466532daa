#!/usr/bin/env bash
# The sounds really come out: a PulseAudio daemon with a null sink, its monitor
# recorded while the installed game, played with keys, hits a word (Laser), and
# while the game's sound layer plays OK3, Laser and Microwave, each recording
# loud enough; and silence recorded while sound is off.
# Usage: sounds.sh <build dir> <sound probe>
here=$(cd "$(dirname "$0")" && pwd)
. "$here/xsession.sh" "$1"
probe=$2
start_null_sink

# A hit in the installed game, with sound on: its back end comes from the
# prefix's lib/glyphtrain, its sound from share/glyphtrain.
hit_a_word() {
    start_one_word_game True
    xdotool key Return # Start Game
    sleep 1.2
    xdotool type --delay 20 cat
    xdotool key Return
    # The server may hold up to two seconds of sound before it plays it.
    sleep 3.5
    xdotool key ctrl+q
    wait_for_exit 10
}
heard "Laser from the installed game" "$(loudest hit_a_word)"

export QT_QPA_PLATFORM=offscreen
for sound in OK3 Laser Microwave; do
    heard "$sound" "$(loudest "$probe" "$sound")"
done
amplitude=$(loudest "$probe" Laser off)
awk -v a="$amplitude" 'BEGIN { exit !(a < 0.001) }' || fail "a sound came out with sound off ($amplitude)"
echo "sound off: silence (maximum amplitude $amplitude)"
