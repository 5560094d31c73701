# Sourced by ./play and ./test: installs the Debian packages that are missing, and builds.

BUILD_PACKAGES=(
    g++ cmake ninja-build pkgconf librsvg2-bin fonts-vollkorn fonts-lato
    libsdl2-dev libsdl2-image-dev libfreetype-dev libharfbuzz-dev libunibreak-dev
    nlohmann-json3-dev libyaml-cpp-dev libfmt-dev libspdlog-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev
)
# What the game needs beyond its libraries: the X server's core fonts, without which SDL's message box, in which the
# game says why it can't start, does not open on X11.
RUN_PACKAGES=(xfonts-base)
# The tests play the game too.
TEST_PACKAGES=("${RUN_PACKAGES[@]}" clang-format xvfb xauth xdotool x11-utils desktop-file-utils file)

# install_packages PACKAGE...
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system; going on as if its equivalents of these were installed: $*" >&2
        return
    fi
    local installed package missing=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2
    ninja -C "$folder" "$@" >&2
}
