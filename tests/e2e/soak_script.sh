#!/usr/bin/env bash
# scripts/soak against the binary under test: a clean short soak passes and removes its data folder;
# a game that crashes mid-soak fails it, and the folder still goes.
set -u
bin="$1"
scratch="$2"
soak="$(dirname "$0")/../../scripts/soak"
rm -rf "$scratch" && mkdir -p "$scratch"
fail=0

SKYFLING_BINARY="$bin" SOAK_INTERVAL=0.5 bash "$soak" 0.1 >"$scratch/clean.txt" 2>&1
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: a clean soak exited $status"; cat "$scratch/clean.txt"; fail=1; }
grep -q "soak: no growth" "$scratch/clean.txt" || { echo "FAIL: no verdict"; cat "$scratch/clean.txt"; fail=1; }
folder="$(sed -n 's/^soak: playing for .* in //p' "$scratch/clean.txt")"
[ -n "$folder" ] && [ ! -e "$folder" ] || { echo "FAIL: the data folder $folder was left behind"; fail=1; }

# A crash: the game is stopped by SIGSEGV a few seconds in.
SKYFLING_BINARY="$bin" SOAK_INTERVAL=0.5 bash "$soak" 1 >"$scratch/crash.txt" 2>&1 &
soak_pid=$!
game=""
for _ in $(seq 100); do
    game="$(pgrep -P "$soak_pid" -x "$(basename "$bin")" || true)"
    [ -n "$game" ] && break
    sleep 0.1
done
sleep 2
[ -n "$game" ] && kill -SEGV "$game"
wait "$soak_pid"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: a crashed soak exited $status"; cat "$scratch/crash.txt"; fail=1; }
grep -q "FAILED: the game exited with status 139" "$scratch/crash.txt" ||
    { echo "FAIL: the crash is not named"; cat "$scratch/crash.txt"; fail=1; }
folder="$(sed -n 's/^soak: playing for .* in //p' "$scratch/crash.txt")"
[ -n "$folder" ] && [ ! -e "$folder" ] || { echo "FAIL: the data folder $folder was left after the crash"; fail=1; }
exit $fail
