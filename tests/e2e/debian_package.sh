#!/usr/bin/env bash
# Packs the built tree as a Debian package, installs it on this system, runs the installed game
# headless and removes the package again. Installing system-wide needs root, so as anyone else
# the case is skipped (exit 77). A lock keeps two copies of this case, from two checkouts on one
# machine, from installing and removing under each other.
set -u
bin="$1"
scratch="$2"
build_dir="$(dirname "$bin")"
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: installing a package system-wide needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' skyfling 2>/dev/null | grep -q "install ok installed"; then
    echo "SKIP: a skyfling package is installed already; this case would remove it"
    exit 77
fi
rm -rf "$scratch"
mkdir -p "$scratch"
fail=0

(cd "$build_dir" && cpack -G DEB -B "$scratch/dist") >"$scratch/cpack.log" 2>&1 ||
    { echo "FAIL: cpack"; cat "$scratch/cpack.log"; exit 1; }
deb="$(ls "$scratch"/dist/skyfling_*.deb 2>/dev/null | head -n 1)"
[ -f "$deb" ] || { echo "FAIL: cpack made no skyfling_*.deb"; exit 1; }

# What the package says of itself: its name, and the libraries and fonts it needs.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libbox2d2 libpugixml1v5 libpng16-16 libebur128-1 fonts-dejavu-core; do
    case "$depends" in
        *"$needed"*) ;;
        *) echo "FAIL: the package does not depend on $needed (Depends: $depends)"; fail=1 ;;
    esac
done
contents="$(dpkg-deb -c "$deb")"
for file in ./usr/bin/skyfling ./usr/share/skyfling/world.txt ./usr/share/applications/skyfling.desktop \
    ./usr/share/metainfo/io.github.skyfling.Skyfling.metainfo.xml \
    ./usr/share/icons/hicolor/64x64/apps/io.github.skyfling.Skyfling.png \
    ./usr/share/icons/hicolor/128x128/apps/io.github.skyfling.Skyfling.png \
    ./usr/share/icons/hicolor/256x256/apps/io.github.skyfling.Skyfling.png \
    ./usr/share/man/man6/skyfling.6 ./usr/share/bash-completion/completions/skyfling; do
    grep -qF " $file" <<<"$contents" || { echo "FAIL: $file is not in the package"; fail=1; }
done

apt_opts=(-y -qq --no-install-recommends -o DPkg::Lock::Timeout=300)
(
    flock 9
    export DEBIAN_FRONTEND=noninteractive
    if ! apt-get install "${apt_opts[@]}" "$deb" >"$scratch/install.log" 2>&1; then
        echo "FAIL: apt-get install"
        cat "$scratch/install.log"
        exit 1
    fi
    status=0
    (cd "$scratch" && env -u DISPLAY skyfling --headless --frames 60 --data-dir "$scratch/home" \
        >"$scratch/out" 2>"$scratch/err") || { status=$?; echo "FAIL: the installed game exited $status"; cat "$scratch/err"; }
    [ "$(command -v skyfling)" = /usr/bin/skyfling ] || { echo "FAIL: skyfling is not /usr/bin/skyfling"; status=1; }
    if ! apt-get remove "${apt_opts[@]}" skyfling >"$scratch/remove.log" 2>&1; then
        echo "FAIL: apt-get remove"
        cat "$scratch/remove.log"
        exit 1
    fi
    [ ! -e /usr/bin/skyfling ] || { echo "FAIL: /usr/bin/skyfling is still there after the removal"; status=1; }
    [ ! -e /usr/share/skyfling ] || { echo "FAIL: /usr/share/skyfling is still there after the removal"; status=1; }
    exit $status
) 9>/tmp/skyfling-debian-package.lock || fail=1
exit $fail
