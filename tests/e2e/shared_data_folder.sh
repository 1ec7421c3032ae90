#!/usr/bin/env bash
# Two games on one data folder: the second says the folder is taken and exits with status 1 before it
# touches anything in it, while the save commands still read the folder beside the running game. A
# game that was killed leaves no lock behind that keeps the next one out.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch/data"
data="$scratch/data"
fail=0

# Starts a bot game on the data folder in the background (its id in $game) and returns once it holds
# the folder: the lock file names it.
start_holder() {
    "$bin" --headless --autoplay --seconds 100000 --seed 4 --data-dir "$data" >"$scratch/$1.txt" 2>"$scratch/$1.err" &
    game=$!
    local i
    for ((i = 0; i < 600; i++)); do
        grep -qx "$game" "$data/skyfling.lock" 2>/dev/null && [ -f "$data/save.pref" ] && return 0
        kill -0 "$game" 2>/dev/null || break
        sleep 0.05
    done
    echo "FAIL: $1: the game never took the data folder"
    tail -n 5 "$scratch/$1.err"
    kill "$game" 2>/dev/null
    exit 1
}

start_holder first
# What a game that opens the folder clears away: a store's temporary file and a cache's partial one,
# as a kill would have left them. The game kept out must leave both as they are.
planted=("$data/save.pref.tmp-0123456789abcdef0123456789abcdef" "$data/sounds-cache.bin.part-0123456789abcdef0123456789abcdef")
for file in "${planted[@]}"; do printf 'half' >"$file"; done

timeout 60 "$bin" --headless --frames 60 --data-dir "$data" >/dev/null 2>"$scratch/second.err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: the second game exited $status, expected 1"; fail=1; }
grep -q "Another game (process $game) is playing from the data folder" "$scratch/second.err" ||
    { echo "FAIL: no plain word that the folder is taken"; cat "$scratch/second.err"; fail=1; }
for file in "${planted[@]}"; do
    [ "$(cat "$file" 2>/dev/null)" = half ] || { echo "FAIL: the second game cleared away $file"; fail=1; }
done
grep -qx "$game" "$data/skyfling.lock" || { echo "FAIL: the second game wrote into the lock file"; fail=1; }

# The save commands only read, so they work beside the running game.
timeout 60 "$bin" save show --data-dir "$data" >"$scratch/shown" 2>"$scratch/show.err" ||
    { echo "FAIL: save show beside a game exited $?"; cat "$scratch/show.err"; fail=1; }
grep -q '<PlayerSave' "$scratch/shown" || { echo "FAIL: save show printed no record"; fail=1; }
timeout 60 "$bin" save check "$data/save.pref" >/dev/null 2>"$scratch/check.err" ||
    { echo "FAIL: save check beside a game exited $?"; cat "$scratch/check.err"; fail=1; }

# Asked to stop, the first game ends as usual.
kill -TERM "$game"
wait "$game"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the first game exited $status after SIGTERM"; tail -n 5 "$scratch/first.err"; fail=1; }
grep -q '^stopped ' "$scratch/first.txt" || { echo "FAIL: the first game did not stop as usual"; fail=1; }

# A killed game's lock file stays, and keeps nobody out.
start_holder killed
kill -KILL "$game"
wait "$game" 2>/dev/null
timeout 60 "$bin" --headless --frames 60 --data-dir "$data" >/dev/null 2>"$scratch/after-kill.err" ||
    { echo "FAIL: a game after a killed one exited $?"; cat "$scratch/after-kill.err"; fail=1; }
exit $fail
