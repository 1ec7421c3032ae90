# Sourced by scripts/web: builds SDL2, FreeType, SDL2_ttf, Box2D, pugixml, zlib, libpng and libebur128
# for the browser from the
# distribution's source packages of the very versions the desktop build links, once, into a folder
# outside the tree named after those versions and this recipe (later builds reuse it).
#
# The distribution's emscripten cannot fetch its ports (its cache is frozen), so nothing here uses
# -sUSE_*: every library is built from source with emcmake. Only what the game uses is built (static
# libraries, no tests, samples or tools).

# The source packages, by the desktop build's development packages.
WEB_DEP_PACKAGES=(libsdl2-dev libsdl2-ttf-dev libfreetype-dev libbox2d-dev libpugixml-dev zlib1g-dev libpng-dev
    libebur128-dev)

# "source=version" for each library, as dpkg knows the installed development package.
web_dep_sources() {
    local pkg
    for pkg in "${WEB_DEP_PACKAGES[@]}"; do
        dpkg-query -W -f='${source:Package}=${source:Version}\n' "$pkg"
    done
}

# The cache folder for these versions, this emscripten and this recipe.
web_deps_folder() {
    local recipe versions
    recipe="$(sha256sum "${BASH_SOURCE[0]}" | cut -c1-12)"
    versions="$(web_dep_sources | tr '=+~:' '-___' | tr '\n' '_')"
    echo "${XDG_CACHE_HOME:-$HOME/.cache}/skyfling-web-deps/${versions}emscripten-$(emcc -dumpversion)_$recipe"
}

# A private apt source list: the machine's own binary entries, as source entries. No system file is
# changed and no host is named here; apt keeps its lists for it in the work folder.
fetch_web_sources() {
    local work="$1" file
    local apt_dir="$work/apt"
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/parts"
    : >"$apt_dir/sources.list"
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^\s*deb\s/deb-src /p' /etc/apt/sources.list >>"$apt_dir/sources.list"
    fi
    for file in /etc/apt/sources.list.d/*.list; do
        [ -f "$file" ] && sed -n 's/^\s*deb\s/deb-src /p' "$file" >>"$apt_dir/sources.list"
    done
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] && sed 's/^Types:.*\bdeb\b.*$/Types: deb-src/' "$file" >"$apt_dir/parts/$(basename "$file")"
    done
    local apt_options=(-o Dir::Etc::sourcelist="$apt_dir/sources.list" -o Dir::Etc::sourceparts="$apt_dir/parts"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache::archives="$apt_dir/archives" -o APT::Sandbox::User=root)
    apt-get "${apt_options[@]}" update -qq
    mapfile -t sources < <(web_dep_sources)
    (cd "$work" && apt-get "${apt_options[@]}" source --download-only -qq "${sources[@]}") || return 1
    # Unpacked with Debian's patches applied; the signatures were checked by apt against the lists.
    local dsc
    mkdir -p "$work/src"
    for dsc in "$work"/*.dsc; do
        dpkg-source --no-check -x "$dsc" "$work/src/$(basename "$dsc" .dsc)" >/dev/null
    done
}

# Upgrades the installed development packages of the libraries to the archive's versions.
upgrade_web_dev_packages() {
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends --only-upgrade \
        "${WEB_DEP_PACKAGES[@]}" >/dev/null
}

# Configures and builds one library with emcmake and installs it into the prefix.
build_web_library() {
    local source="$1" build="$2" prefix="$3"
    shift 3
    emcmake cmake -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        "$@" >"$build.log" 2>&1 || { cat "$build.log" >&2; return 1; }
    cmake --build "$build" --parallel "$WEB_JOBS" >>"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; return 1; }
    cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; return 1; }
}

# zlib as the distribution builds it, with its own configure script (its CMake file needs the Windows
# resources the distribution's source leaves out): the static library and its headers only.
build_web_zlib() {
    local source="$1" build="$2" prefix="$3"
    cp -r "$source" "$build"
    (cd "$build" && emconfigure ./configure --static --prefix="$prefix" && emmake make -j"$WEB_JOBS" libz.a &&
        emmake make install) >"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; return 1; }
}

# Runs each command given (a function and its arguments, split at spaces: the work folder's paths
# have none) at once; fails when any does.
build_side_by_side() {
    local command pid pids=() failed=0
    for command in "$@"; do
        # shellcheck disable=SC2086
        $command &
        pids+=($!)
    done
    for pid in "${pids[@]}"; do
        wait "$pid" || failed=1
    done
    return $failed
}

# Builds every library into the cache folder unless it is there already; prints the folder.
ensure_web_deps() {
    local prefix
    prefix="$(web_deps_folder)"
    if [ -f "$prefix/complete" ]; then
        echo "$prefix"
        return 0
    fi
    local work
    work="$(mktemp -d)"
    if ! fetch_web_sources "$work" >&2; then
        # The archive keeps the sources of each package's newest version only: development packages
        # installed before a point release are brought up to it, and its sources fetched instead.
        echo "Bringing the libraries' development packages up to the versions the archive has sources for" >&2
        upgrade_web_dev_packages >&2
        rm -rf "$work"
        work="$(mktemp -d)"
        prefix="$(web_deps_folder)"
        if [ -f "$prefix/complete" ]; then
            rm -rf "$work"
            echo "$prefix"
            return 0
        fi
        fetch_web_sources "$work" >&2 || { rm -rf "$work"; return 1; }
    fi
    echo "Building the browser's libraries from the distribution's source packages into $prefix" >&2
    rm -rf "$prefix"
    mkdir -p "$prefix"
    local src="$work/src"
    local sdl ttf freetype box2d pugixml zlib png ebur128
    # The unpacked trees (dpkg-source leaves copies of the tarballs beside them).
    sdl="$(echo "$src"/libsdl2_*/)"
    ttf="$(echo "$src"/libsdl2-ttf_*/)"
    freetype="$(echo "$src"/freetype_*/)"
    box2d="$(echo "$src"/box2d_*/)"
    pugixml="$(echo "$src"/pugixml_*/)"
    zlib="$(echo "$src"/zlib_*/)"
    png="$(echo "$src"/libpng1.6_*/)"
    ebur128="$(echo "$src"/libebur128_*/)"
    # Three rounds, each of libraries that need nothing of each other, side by side: those that need
    # nothing; FreeType (its gzip module) and libpng over that zlib; SDL2_ttf over that FreeType. The
    # toolchain file confines find_package to its root, so the later ones are shown their libraries.
    local zlib_found=(-DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include")
    build_side_by_side \
        "build_web_library $sdl $work/build-sdl $prefix -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
            -DSDL2_DISABLE_UNINSTALL=ON -DSDL_THREADS=OFF" \
        "build_web_library $box2d $work/build-box2d $prefix -DBOX2D_BUILD_TESTBED=OFF \
            -DBOX2D_BUILD_UNIT_TESTS=OFF -DBUILD_SHARED_LIBS=OFF" \
        "build_web_library $pugixml $work/build-pugixml $prefix -DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF" \
        "build_web_zlib $zlib $work/build-zlib $prefix" \
        "build_web_library $ebur128 $work/build-ebur128 $prefix -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON \
            -DENABLE_INTERNAL_QUEUE_H=ON" &&
        build_side_by_side \
            "build_web_library $freetype $work/build-freetype $prefix -DFT_REQUIRE_ZLIB=ON ${zlib_found[*]} \
                -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
                -DBUILD_SHARED_LIBS=OFF" \
            "build_web_library $png $work/build-png $prefix -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
                -DPNG_EXECUTABLES=OFF ${zlib_found[*]}" &&
        build_web_library "$ttf" "$work/build-ttf" "$prefix" -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_VENDORED=OFF \
            -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2" \
            -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" ||
        { rm -rf "$work"; return 1; }
    rm -rf "$work"
    touch "$prefix/complete"
    echo "$prefix"
}
