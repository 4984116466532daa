#!/usr/bin/env bash
# The installed desktop entry passes desktop-file-validate without a word, and
# its icon is installed in hicolor at every small size a desktop asks for, each
# drawn at that size, beside the 256-pixel and scalable ones.
set -u
build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

said=$(desktop-file-validate "$source/resources/glyphtrain.desktop" 2>&1)
if [ $? -ne 0 ] || [ -n "$said" ]; then
    echo "desktop-file-validate: $said"
    failed=1
fi

cmake --install "$build" --prefix "$work" > /dev/null || exit 1
icon=$(sed -n 's/^Icon=//p' "$work/share/applications/glyphtrain.desktop")
for size in 16 22 24 32 48 64 256; do
    file="$work/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    drawn=$(identify -format '%wx%h' "$file" 2>/dev/null)
    if [ "$drawn" != "${size}x${size}" ]; then
        echo "hicolor ${size}x${size}: '${drawn:-missing}'"
        failed=1
    fi
done
[ -f "$work/share/icons/hicolor/scalable/apps/$icon.svg" ] || { echo "no scalable icon"; failed=1; }
# Drawn for its size, not the large one scaled down: the 16-pixel icon differs
# clearly from the 256-pixel one made small.
scaled=$(convert "$work/share/icons/hicolor/16x16/apps/$icon.png" \
         \( "$work/share/icons/hicolor/256x256/apps/$icon.png" -resize 16x16 \) \
         -metric RMSE -compare -format '%[distortion]' info:)
if ! awk -v d="$scaled" 'BEGIN { exit !(d > 0.1) }'; then
    echo "16-pixel icon is the large one scaled down (difference $scaled)"
    failed=1
fi
exit $failed
