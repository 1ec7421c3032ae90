#!/usr/bin/env bash
# Installs the built tree to a fresh prefix and runs the installed game from an unrelated folder:
# it must find its data beside itself, whatever the prefix and the working directory.
set -u
bin="$1"
scratch="$2"
build_dir="$(dirname "$bin")"
rm -rf "$scratch"
mkdir -p "$scratch/elsewhere"
prefix="$scratch/prefix with space"
fail=0

if ! cmake --install "$build_dir" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
    echo "FAIL: cmake --install"
    cat "$scratch/install.log"
    exit 1
fi
installed="$prefix/bin/skyfling"
[ -x "$installed" ] || { echo "FAIL: no executable at $installed"; exit 1; }
[ -f "$prefix/share/skyfling/world.txt" ] || { echo "FAIL: world.txt not under share/skyfling"; fail=1; }

# The source tree still exists beside the build, so a good run alone does not show which copy was
# read: spoiling the installed copy must make the installed game refuse to start.
(cd "$scratch/elsewhere" && env -u DISPLAY "$installed" --headless --frames 60 --data-dir "$scratch/home" \
    >"$scratch/out" 2>"$scratch/err") || { echo "FAIL: installed game exited $?"; cat "$scratch/err"; fail=1; }

echo "this is not a layout" >"$prefix/share/skyfling/world.txt"
if (cd "$scratch/elsewhere" && env -u DISPLAY "$installed" --headless --frames 60 --data-dir "$scratch/home" \
    >"$scratch/out" 2>"$scratch/err"); then
    echo "FAIL: the installed game did not read the installed world.txt"
    fail=1
fi
exit $fail
