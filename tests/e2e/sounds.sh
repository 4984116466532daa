#!/usr/bin/env bash
# The three sounds really come out: a PulseAudio daemon with a null sink, its
# monitor recorded while the game's sound layer plays OK3, Laser and Microwave,
# each recording loud enough; and silence recorded while sound is off.
set -euo pipefail
probe=$1
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime HOME=$work
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
cleanup() {
    pulseaudio --kill 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pulseaudio -D --exit-idle-time=-1 --disallow-exit --disable-shm=true -n \
    --load="module-null-sink sink_name=test_sink" \
    --load="module-native-protocol-unix" 2>"$work/pulse.log" || fail "PulseAudio did not start: $(cat "$work/pulse.log")"
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl set-default-sink test_sink

# Prints the largest amplitude (0 to 1) recorded while the probe runs.
loudest() {
    parec -d test_sink.monitor --latency-msec=20 --file-format=wav "$work/rec.wav" &
    local recorder=$!
    sleep 0.3
    "$probe" "$@" || fail "the probe failed ($?) playing $*"
    sleep 0.3
    kill -TERM "$recorder"
    wait "$recorder" || true
    sox "$work/rec.wav" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }'
}

for sound in OK3 Laser Microwave; do
    amplitude=$(loudest "$sound")
    awk -v a="$amplitude" 'BEGIN { exit !(a > 0.05) }' || fail "$sound was not heard (maximum amplitude $amplitude)"
    echo "$sound heard: maximum amplitude $amplitude"
done
amplitude=$(loudest Laser off)
awk -v a="$amplitude" 'BEGIN { exit !(a < 0.001) }' || fail "a sound came out with sound off ($amplitude)"
echo "sound off: silence (maximum amplitude $amplitude)"
