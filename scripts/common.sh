# Shared set-up for ./run and ./test: installs the missing Debian packages and builds.
# shellcheck shell=bash

QUADRELO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
QUADRELO_BUILD=${QUADRELO_BUILD:-$QUADRELO_ROOT/build}

# qt6-translations-l10n: Qt's own dialogs, buttons and key names in German (loaded where installed).
BUILD_PACKAGES="cmake g++ ninja-build pkg-config qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libutfcpp-dev fonts-dejavu-core qt6-translations-l10n"

# Installs every named package that is not installed yet (needs root, or sudo without a password).
install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds the tree $QUADRELO_BUILD; the arguments go to cmake. A compiler cache, where
# installed, makes a rebuild of sources compiled before quick, in this clone or another one: paths
# below the root count relative to it, and the folder a source is compiled in is left out of its
# key, though the line tables name it. It caches the sources that use a precompiled header only
# when told that the header's macros and time stamps may differ.
build_all() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$QUADRELO_ROOT" -B "$QUADRELO_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" "$@"
    CCACHE_BASEDIR=$QUADRELO_ROOT CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime \
        cmake --build "$QUADRELO_BUILD" --parallel "$(nproc)"
}
