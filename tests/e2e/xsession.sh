# Sourced by the end-to-end tests: a private X display with no window manager
# unless start_window_manager starts one, a fresh Preferences folder, and the
# game installed into a temporary prefix once start_game runs it.
# Usage: . xsession.sh <build dir>; then start_game, game_window, click_control...

set -euo pipefail

build_dir=$1
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

game_pid=
xvfb_pid=
wm_pid=
pulse_started=
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$pulse_started" ] && pulseaudio --kill 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb picks a free display number itself and writes it to fd 3.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
exec 3>&-
export DISPLAY=":$(cat "$work/display")"

# Openbox as the display's window manager, as on a desktop: windows get frames,
# and focus moves as the window manager decides. Returns once it manages.
start_window_manager() {
    openbox --sm-disable > "$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

# A game of one short word, Fast and 30-second turns, sound as $1 says (True
# or False, default False), the scores file $2 (printf's %b) if given, run by
# start_game with $3; on screen and active, its window's X id in $window.
start_one_word_game() {
    printf 'cat\n' > "$XDG_CONFIG_HOME/glyphtraindictionary.txt"
    printf '%s\nShort\nFast\n30\n' "${1:-False}" > "$XDG_CONFIG_HOME/glyphtrain.plist"
    [ $# -lt 2 ] || printf '%b' "$2" > "$XDG_CONFIG_HOME/glyphtrainscores.txt"
    start_game "${3:-}"
    window=$(game_window) || fail "the main window did not show"
    # Without a window manager nothing activates a window: focus it directly.
    if [ -n "$wm_pid" ]; then
        xdotool windowactivate --sync "$window"
    else
        xdotool windowfocus --sync "$window"
    fi
}

# Starts the program $1, by default the game as a player gets it: installed,
# with its sounds in share/glyphtrain. What it prints goes to $told_by_game,
# its errors to $work/game.log.
told_by_game=$work/told.log
start_game() {
    local program=${1:-$work/prefix/bin/glyphtrain}
    if [ -z "${1:-}" ] && [ ! -e "$program" ]; then
        cmake --install "$build_dir" --prefix "$work/prefix" > /dev/null
    fi
    "$program" > "$told_by_game" 2> "$work/game.log" &
    game_pid=$!
}

# The main window's X id, once it is on screen.
game_window() {
    timeout 20 xdotool search --sync --onlyvisible --name '^Glyphtrain$' | head -n 1
}

# Clicks the middle of a control given by its layout box (left, top, width,
# height in content-area pixels). The content area fills the bottom of the
# window, under the menu bar.
click_control() {
    local window=$1 left=$2 top=$3 width=$4 height=$5
    local window_height
    window_height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
    local menu_bar=$((window_height - 318))
    xdotool mousemove --window "$window" $((left + width / 2)) $((menu_bar + top + height / 2)) click 1
}

# Waits up to $2 seconds for the game to end by itself; its exit status.
wait_for_exit() {
    local seconds=$1
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            local status=0
            wait "$game_pid" || status=$?
            game_pid=
            return "$status"
        fi
        sleep 0.1
    done
    fail "the game did not end within $seconds s"
}

# Prints the largest amplitude (0 to 1) recorded from the null sink while the
# command runs.
loudest() {
    parec -d test_sink.monitor --latency-msec=20 --file-format=wav "$work/rec.wav" &
    local recorder=$!
    sleep 0.3
    "$@" || fail "$* failed ($?)"
    sleep 0.3
    kill -TERM "$recorder"
    wait "$recorder" || true
    sox "$work/rec.wav" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }'
}
# Fails unless the amplitude $2 is loud enough to be what $1 played.
heard() {
    awk -v a="$2" 'BEGIN { exit !(a > 0.05) }' || fail "$1 was not heard (maximum amplitude $2)"
    echo "$1 heard: maximum amplitude $2"
}

# A PulseAudio daemon of the session's own whose default output is a null
# sink: its monitor (test_sink.monitor) records what the game plays.
start_null_sink() {
    export HOME=$work
    pulseaudio -D --exit-idle-time=-1 --disallow-exit --disable-shm=true -n \
        --load="module-null-sink sink_name=test_sink" \
        --load="module-native-protocol-unix" 2>"$work/pulse.log" || fail "PulseAudio did not start: $(cat "$work/pulse.log")"
    pulse_started=1
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
    pactl set-default-sink test_sink
}
