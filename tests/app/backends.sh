#!/usr/bin/env bash
# Starting the game loads neither the multimedia, the network nor the printing
# libraries: each sits behind a back-end module, installed in lib/glyphtrain
# as a Qt plugin with every symbol it needs resolved. (Which interface each
# gives, and what a broken one does: tst_backends.)
# Usage: backends.sh <build dir>
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
cmake --install "$build" --prefix "$work" > /dev/null || exit 1
libdir=$(dirname "$(find "$work" -name glyphtrain_soundeffect.so -print -quit)")

for game in "$build/glyphtrain" "$work/bin/glyphtrain"; do
    loaded=$(ldd "$game" | grep -i -E 'multimedia|network|printsupport')
    if [ -n "$loaded" ]; then
        echo "FAIL: $game loads at start: $loaded"
        failed=1
    fi
done

for module in glyphtrain_soundeffect glyphtrain_network glyphtrain_printing; do
    file="$libdir/$module.so"
    if [ ! -f "$file" ]; then
        echo "FAIL: $file is not installed"
        failed=1
        continue
    fi
    nm -D --defined-only "$file" | grep -q " T qt_plugin_instance\$" || { echo "FAIL: $file is no Qt plugin"; failed=1; }
    unresolved=$(ldd -r "$file" 2>&1 | grep -i -E 'undefined symbol|not found')
    [ -z "$unresolved" ] || { echo "FAIL: $file: $unresolved"; failed=1; }
done

[ "$failed" -eq 0 ] && echo "PASS: the game starts without its back ends; each is installed whole"
exit "$failed"
