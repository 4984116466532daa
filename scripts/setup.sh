# Shared by ./run and ./test: installs the Debian packages that are missing and
# builds into build/.

BUILD_PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
                fonts-dejavu-core fonts-urw-base35)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick poppler-utils sox pulseaudio pulseaudio-utils
               desktop-file-utils fonts-cantarell)
BENCH_PACKAGES=(hyperfine time xvfb dbus-daemon pkgconf libxcb1-dev libxcb-damage0-dev)
# Only for the fuzz campaigns of tests/fuzz/run; ./test replays the corpora without them.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

# The package lists found installed are noted in build/; until dpkg's database
# changes, they need no new query.
PACKAGES_FOUND=build/.packages-found

install_missing() {
    if [ "$PACKAGES_FOUND" -nt /var/lib/dpkg/status ]; then
        local found
        found=$'\n'$(<"$PACKAGES_FOUND")$'\n'
        [[ "$found" == *$'\n'"$*"$'\n'* ]] && return 0
    else
        rm -f "$PACKAGES_FOUND"
    fi
    install_packages "$@"
    mkdir -p build
    echo "$*" >>"$PACKAGES_FOUND"
}

install_packages() {
    local installed missing=() package
    # One query for all of them: one each would cost a good part of a second.
    installed=" $(dpkg-query -W -f='${db:Status-Abbrev}|${Package}\n' "$@" 2>/dev/null \
                  | awk -F'|' '$1 ~ /^ii/ {print $2}' | tr '\n' ' ')"
    for package in "$@"; do
        [[ "$installed" == *" $package "* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

# A new build folder is made for Ninja, whose build with nothing to do takes a
# fraction of a second (make's takes seconds).
export CMAKE_GENERATOR=${CMAKE_GENERATOR:-Ninja}

# The game alone. A configured build/ is not configured again: the build does
# that by itself when a CMakeLists.txt has changed.
build_game() {
    [ -f build/CMakeCache.txt ] || cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    cmake --build build --parallel "$(nproc)" --target glyphtrain
}

# Everything, with the options given.
build_all() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build build --parallel "$(nproc)"
}
