# Shared by ./run and ./test: installs the Debian packages that are missing and
# builds into build/. Every failing step says which step failed.

BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
                fonts-dejavu-core fonts-urw-base35)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick poppler-utils sox pulseaudio pulseaudio-utils
               desktop-file-utils fonts-cantarell openbox)
BENCH_PACKAGES=(time xvfb dbus-daemon pkgconf libxcb1-dev libxcb-damage0-dev)
# Only for the fuzz campaigns of tests/fuzz/run; ./test replays the corpora without them.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# The package lists found installed are noted in build/; until dpkg's database
# changes, they need no new query.
PACKAGES_FOUND=build/.packages-found

# Stops the calling command with a message on standard error.
setup_failed() {
    echo "${0##*/}: $*" >&2
    exit 1
}

install_missing() {
    if [ "$PACKAGES_FOUND" -nt /var/lib/dpkg/status ]; then
        local found
        found=$'\n'$(<"$PACKAGES_FOUND")$'\n'
        [[ "$found" == *$'\n'"$*"$'\n'* ]] && return 0
    else
        rm -f "$PACKAGES_FOUND"
    fi
    install_packages "$@"
    mkdir -p build || setup_failed "cannot make the build folder build/"
    echo "$*" >>"$PACKAGES_FOUND"
}

# The packages of the list that dpkg does not know as installed, one a line.
missing_packages() {
    local listed
    # One query for all of them: one each would cost a good part of a second.
    # dpkg-query exits 1 when it has never heard of one of them and still lists
    # the others, so its status says nothing here.
    listed=$(dpkg-query -W -f='${db:Status-Abbrev}|${Package}\n' "$@" 2>/dev/null || true)
    local installed package
    installed=" $(awk -F'|' '$1 ~ /^ii/ {print $2}' <<<"$listed" | tr '\n' ' ')"
    for package in "$@"; do
        [[ "$installed" == *" $package "* ]] || echo "$package"
    done
}

install_packages() {
    command -v dpkg-query >/dev/null || setup_failed "dpkg-query not found: the set-up needs Debian's package tools"
    local missing=()
    mapfile -t missing < <(missing_packages "$@")
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null ||
            setup_failed "cannot install ${missing[*]}: not root and no sudo; install them by hand"
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q ||
        setup_failed "apt-get update failed (exit $?): cannot install ${missing[*]}"
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}" ||
        setup_failed "apt-get install failed (exit $?): ${missing[*]} not installed"
}

# A new build folder is made for Ninja, whose build with nothing to do takes a
# fraction of a second (make's takes seconds).
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

# The game alone. A configured build/ is not configured again: the build does
# that by itself when a CMakeLists.txt has changed.
build_game() {
    if [ ! -f build/CMakeCache.txt ]; then
        cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF ||
            setup_failed "configuring the build failed"
    fi
    cmake --build build --parallel "$(nproc)" --target glyphtrain || setup_failed "building the game failed"
}

# Everything, with the options given.
build_all() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" || setup_failed "configuring the build failed"
    cmake --build build --parallel "$(nproc)" || setup_failed "the build failed"
}
