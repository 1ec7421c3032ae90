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
exit $fail
