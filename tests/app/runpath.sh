#!/usr/bin/env bash
# No executable or module that the build makes, in the build tree or installed,
# may search the current folder or any folder named relative to it for shared
# libraries: no empty and no relative RUNPATH (or RPATH) entry.
# Usage: runpath.sh <build dir>
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build_dir" --prefix "$work/prefix" > /dev/null

checked=0
bad=0
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    checked=$((checked + 1))
    paths=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
    [ -n "$paths" ] || continue
    while IFS= read -r entry; do
        case "$entry" in
        /* | '$ORIGIN' | '$ORIGIN/'*) ;;
        *) echo "FAIL: $file searches '$entry' (RUNPATH $paths)" >&2; bad=1; break ;;
        esac
    done < <(printf '%s:\n' "$paths" | tr ':' '\n' | head -n -1)
done < <(find "$build_dir" "$work/prefix" -path '*/CMakeFiles' -prune -o -type f \
              \( -perm -u+x -o -name '*.so' \) -print0)

[ "$checked" -gt 0 ] || { echo "FAIL: no executable found in $build_dir" >&2; exit 1; }
[ "$bad" -eq 0 ] || exit 1
echo "PASS: $checked executables and modules, no empty or relative RUNPATH entry"
