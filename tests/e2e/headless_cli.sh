#!/usr/bin/env bash
# The binary on a machine without display or sound: a headless run exits 0 (and, heard by nobody,
# makes no sounds to keep), bad flags and files exit 2.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
fail=0

expect_status() {
    local want="$1"
    shift
    "$@" >"$scratch/out" 2>"$scratch/err"
    local got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: '$*' exited $got, expected $want"
        cat "$scratch/err"
        fail=1
    fi
}

expect_status 0 env -u DISPLAY "$bin" --headless --frames 600 --data-dir "$scratch/data"
expect_status 0 "$bin" --headless --seconds 2 --data-dir "$scratch/data"
[ -e "$scratch/data/save.pref" ] || { echo "FAIL: the headless runs kept no save"; fail=1; }
[ ! -e "$scratch/data/sounds-cache.bin" ] || { echo "FAIL: a headless run made the sounds"; fail=1; }
# Without a display and without --headless the game says so and stops, rather than playing on in a
# window nobody sees; a driver that draws nowhere is used only when SDL_VIDEODRIVER asks for it.
for display in unset :999; do
    if [ "$display" = unset ]; then
        expect_status 1 timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$bin" --frames 30 --data-dir "$scratch/data"
    else
        expect_status 1 timeout 20 env -u WAYLAND_DISPLAY DISPLAY="$display" "$bin" --frames 30 --data-dir "$scratch/data"
    fi
    grep -q 'No display could be opened; run with --headless' "$scratch/err" ||
        { echo "FAIL: no message without a display ($display)"; cat "$scratch/err"; fail=1; }
done
expect_status 0 timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=dummy "$bin" --frames 30 \
    --data-dir "$scratch/data"
expect_status 0 "$bin" --version
expect_status 0 "$bin" --help
expect_status 2 "$bin" --no-such-flag
expect_status 2 "$bin" --frames abc
expect_status 2 "$bin" --size 10x
expect_status 2 "$bin" --windowed --fullscreen
# Numbers and folders that the option parser alone would take: each a clear message and status 2.
while IFS='|' read -r option value; do
    expect_status 2 "$bin" --headless "$option" "$value"
    grep -q "^$option: expected .*, got \"$value\"" "$scratch/err" || { echo "FAIL: $option '$value'"; cat "$scratch/err"; fail=1; }
done <<'ROWS'
--seconds|nan
--seed|-1
--seed|999999999999999999999999
--seed|
--frames|0x10
--data-dir|
--render-driver|nonsense
ROWS

# A mistake in the world layout stops the game at start like a bad flag, naming the file, line and entry.
printf 'camera x=0 y=1 zoom=6\nground top=-3 from=-1000 segment=100 thickness=wide\n' >"$scratch/bad-world.txt"
expect_status 2 "$bin" --headless --frames 10 --data-dir "$scratch/data" --world "$scratch/bad-world.txt"
grep -q 'bad-world.txt:2: ground: thickness must be a number' "$scratch/err" || { echo "FAIL: layout error"; cat "$scratch/err"; fail=1; }

# Every flag the help shows is in the README's command line, and the README names no other: no flag
# is hidden from the help, or left out of the README or kept there once gone. Each shows its value's
# kind, not a bare TEXT.
source_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
"$bin" --help >"$scratch/help" 2>&1
for command in "save show" "save check"; do
    # shellcheck disable=SC2086
    "$bin" $command --help >>"$scratch/help" 2>&1
done
grep -o -- '--[a-z][a-z-]*' "$scratch/help" | sort -u >"$scratch/help-flags"
sed -n '/^## Command line/,/^## /p' "$source_dir/README.md" | grep -o -- '--[a-z][a-z-]*' | sort -u >"$scratch/readme-flags"
diff "$scratch/help-flags" "$scratch/readme-flags" >"$scratch/flags-diff" ||
    { echo "FAIL: the help's flags (<) and the README's (>) differ"; cat "$scratch/flags-diff"; fail=1; }
grep -q 'TEXT' "$scratch/help" && { echo "FAIL: a value named TEXT in the help"; grep 'TEXT' "$scratch/help"; fail=1; }
exit $fail
