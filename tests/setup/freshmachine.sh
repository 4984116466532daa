#!/usr/bin/env bash
# The set-up of ./run and ./test on a machine that has never seen the packages:
# dpkg-query has never heard of some of them (it says so and exits 1), and
# each command asks apt-get for exactly the missing packages of its own list,
# or stops with a message and a non-zero exit when it cannot install them.
# dpkg-query, apt-get, sudo and id are stand-ins first on PATH; cmake, ctest
# and the game too, so that nothing is built or started.
# Usage: freshmachine.sh <source dir>
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

mkdir -p "$work/stubs"
stub() {
    printf '#!/usr/bin/env bash\n%s\n' "$2" >"$work/stubs/$1"
    chmod +x "$work/stubs/$1"
}
# UNKNOWN: packages dpkg has never heard of; REMOVED: known, not installed.
stub dpkg-query 'echo "dpkg-query $*" >>"$LOG"
status=0
for arg in "$@"; do
    case $arg in -*) continue ;; esac
    if [[ " $UNKNOWN " == *" $arg "* ]]; then
        echo "dpkg-query: no packages found matching $arg" >&2; status=1
    elif [[ " $REMOVED " == *" $arg "* ]]; then
        echo "un |$arg"
    else
        echo "ii |$arg"
    fi
done
exit $status'
stub apt-get 'echo "apt-get $*" >>"$LOG"
case " $* " in *" install "*) [ -n "${INSTALL_FAILS:-}" ] && { echo "E: Unable to locate package" >&2; exit 100; } ;; esac
exit 0'
stub sudo '[ -n "${SUDO_REFUSES:-}" ] && { echo "sudo: a password is required" >&2; exit 1; }
echo "sudo $1" >>"$LOG"; exec "$@"'
stub id 'if [ "$1" = -u ]; then echo "${AS_UID:-0}"; else exec /usr/bin/id "$@"; fi'
stub cmake 'exit 0'
stub ctest 'exit 0'

# A copy of the commands and their set-up, with a stand-in for the game.
clone() {
    rm -rf "$work/clone" "$work/log"
    mkdir -p "$work/clone/scripts" "$work/clone/build"
    cp "$source_dir/run" "$source_dir/test" "$work/clone/"
    cp "$source_dir/scripts/setup.sh" "$work/clone/scripts/"
    printf '#!/bin/sh\necho "game started"\n' >"$work/clone/build/glyphtrain"
    chmod +x "$work/clone/build/glyphtrain"
    touch "$work/log"
}

# The package lists as the set-up declares them.
# shellcheck source=/dev/null
. "$source_dir/scripts/setup.sh"
build_list=" ${BUILD_PACKAGES[*]} "
test_list=" ${BUILD_PACKAGES[*]} ${TEST_PACKAGES[*]} "

# run_command <command> [VAR=value...]: runs it in a fresh clone; sets output and status.
run_command() {
    local command=$1
    shift
    clone
    output=$(cd "$work/clone" && env PATH="$work/stubs:$PATH" LOG="$work/log" "$@" timeout 60 "./$command" </dev/null 2>&1)
    status=$?
}

# The packages apt-get was asked to install, sorted, one line.
installed_asked() {
    grep '^apt-get .*install' "$work/log" | sed 's/^apt-get.* -q //' | tr ' ' '\n' | sort | xargs
}

unknown="qt6-base-dev cmake xdotool fonts-cantarell"
removed="ninja-build sox"
for command in run test; do
    list=$build_list
    [ "$command" = test ] && list=$test_list
    wanted=$(for package in $unknown $removed; do [[ "$list" == *" $package "* ]] && echo "$package"; done | sort | xargs)

    run_command "$command" UNKNOWN="$unknown" REMOVED="$removed"
    [ "$status" -eq 0 ] || fail "./$command on a fresh machine: exit $status: $output"
    [ "$(installed_asked)" = "$wanted" ] ||
        fail "./$command asked apt-get to install '$(installed_asked)', wanted '$wanted'"
    grep -q '^apt-get .*update' "$work/log" || fail "./$command did not update apt's lists first"

    run_command "$command" UNKNOWN="$unknown" AS_UID=1000
    grep -q '^sudo apt-get' "$work/log" || fail "./$command as a user did not install through sudo"

    run_command "$command" UNKNOWN="$unknown" INSTALL_FAILS=1
    [ "$status" -ne 0 ] || fail "./$command went on after apt-get install failed"
    [[ "$output" == *"apt-get install failed"* ]] || fail "./$command did not say that apt-get failed: $output"
    [[ "$output" != *"game started"* ]] || fail "./$command started the game without its packages"

    run_command "$command" UNKNOWN="$unknown" AS_UID=1000 SUDO_REFUSES=1
    [ "$status" -ne 0 ] || fail "./$command went on when sudo refused"
    [[ "$output" == *"apt-get update failed"* ]] || fail "./$command did not say what failed when sudo refused: $output"

    run_command "$command"
    grep -q '^apt-get' "$work/log" && fail "./$command with every package installed called apt-get"
done

[ "$failures" -eq 0 ] && echo "PASS"
exit $((failures > 0))
