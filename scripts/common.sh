#!/usr/bin/env bash
# Shared by play, test, bench, soak and fuzz: install what is missing, then configure and build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${SKYFLING_BUILD_DIR:-$ROOT/build}"
# The scripts' builds compile each program's files in batches (CMake's unity build, batch size set in
# CMakeLists.txt): the headers a batch shares are read once for it, which makes a build from scratch
# several times cheaper. A plain cmake configure compiles every file alone, and the code builds both ways.
UNITY_BUILD=(-DCMAKE_UNITY_BUILD=ON)

# Installs the packages of scripts/packages.txt (plus any given) that dpkg does not already have.
ensure_packages() {
    local wanted=() missing=()
    mapfile -t wanted < <(grep -v '^\s*#' "$ROOT/scripts/packages.txt" | sed '/^\s*$/d')
    wanted+=("$@")
    for pkg in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The packages of the browser build and its end-to-end case (scripts/web-packages.txt), one a line.
web_packages() {
    grep -v '^\s*#' "$ROOT/scripts/web-packages.txt" | sed '/^\s*$/d'
}

# Configures (once) and builds the tree in the given build type.
build_tree() {
    local type="${1:-Release}"
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$type" "${UNITY_BUILD[@]}" >/dev/null
    cmake --build "$BUILD_DIR" --parallel
}

# Runs a command under a virtual X server when no display is available.
with_display() {
    if [ -n "${DISPLAY:-}" ]; then
        "$@"
    else
        xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
    fi
}
