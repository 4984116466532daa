# Shared by ./run and ./test: installs the Debian packages that are missing and
# builds the game into build/.

BUILD_PACKAGES=(build-essential cmake qt6-base-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev
                fonts-dejavu-core fonts-urw-base35)
TEST_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick poppler-utils sox pulseaudio pulseaudio-utils)
BENCH_PACKAGES=(hyperfine time xvfb dbus-daemon pkgconf libxcb1-dev libxcb-damage0-dev)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q "${missing[@]}"
}

build_game() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build build --parallel "$(nproc)"
}
