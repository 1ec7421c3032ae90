#!/usr/bin/env bash
# The binary on a machine without display or sound: a headless run exits 0, bad flags exit 2.
set -u
bin="$1"
scratch="$2"
mkdir -p "$scratch"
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
expect_status 0 "$bin" --version
expect_status 0 "$bin" --help
expect_status 2 "$bin" --no-such-flag
expect_status 2 "$bin" --frames abc
expect_status 2 "$bin" --size 10x
expect_status 2 "$bin" --windowed --fullscreen

# A mistake in the world layout stops the game at start, naming the file, line and entry.
printf 'camera x=0 y=1 zoom=6\nground top=-3 from=-1000 segment=100 thickness=wide\n' >"$scratch/bad-world.txt"
expect_status 1 "$bin" --headless --frames 10 --data-dir "$scratch/data" --world "$scratch/bad-world.txt"
grep -q 'bad-world.txt:2: ground: thickness must be a number' "$scratch/err" || { echo "FAIL: layout error"; cat "$scratch/err"; fail=1; }
exit $fail
