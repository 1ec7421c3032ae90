#!/usr/bin/env bash
# A save file that cannot be read costs the player nothing: the game starts, says where it kept the
# old text, and the kept copy is byte for byte what was stored.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch/data"
printf '<PlayerSave><money>900</money><xp>12' >"$scratch/data/save.pref"
cp "$scratch/data/save.pref" "$scratch/original"

"$bin" --headless --frames 120 --data-dir "$scratch/data" >"$scratch/out" 2>"$scratch/err"
status=$?
[ $status -eq 0 ] || { echo "FAIL: the game exited $status on a corrupt save"; cat "$scratch/err"; exit 1; }
kept="$(ls "$scratch/data" | grep '^save-unreadable-' | head -1)"
[ -n "$kept" ] || { echo "FAIL: the unreadable save was not kept aside"; ls "$scratch/data"; exit 1; }
cmp -s "$scratch/original" "$scratch/data/$kept" || { echo "FAIL: the kept copy differs"; exit 1; }
grep -q "$kept" "$scratch/err" || { echo "FAIL: the log does not say where the old save went"; cat "$scratch/err"; exit 1; }
grep -q "$kept" "$scratch/data/skyfling.log" || { echo "FAIL: the log file does not name the kept copy"; exit 1; }
"$bin" save show --data-dir "$scratch/data" 2>/dev/null | grep -q '<money>0</money>' ||
    { echo "FAIL: the game did not start from a fresh record"; exit 1; }
