#!/usr/bin/env bash
# A seeded headless run of the bot that keeps its mix (--mix-out, what scripts/loudness measures): it
# plays the same runs as without it, and leaves the whole mix, the limiter's gains and what played when.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
fail=0
seconds=60

"$bin" --headless --autoplay --seed 7 --seconds $seconds --data-dir "$scratch/plain" >"$scratch/plain.txt" 2>/dev/null
"$bin" --headless --autoplay --seed 7 --seconds $seconds --data-dir "$scratch/kept" --mix-out "$scratch/mix" \
    >"$scratch/kept.txt" 2>"$scratch/kept.err" || { echo "FAIL: the recording run failed"; cat "$scratch/kept.err"; exit 1; }
grep -q '^run 1 ' "$scratch/plain.txt" || { echo "FAIL: the bot finished no run in $seconds s"; fail=1; }
cmp -s "$scratch/plain.txt" "$scratch/kept.txt" || { echo "FAIL: keeping the mix changed the runs"; diff "$scratch/plain.txt" "$scratch/kept.txt"; fail=1; }

# Float WAVs of the whole run, within a game frame (the sound of the last one is not pulled): the mix in
# two channels at 48 kHz, 8 bytes a frame, the limiter's gains a millisecond apart, 4 bytes each, after
# headers of 58 bytes.
within() { # FILE BYTES-A-SECOND
    local size
    size=$(stat -c %s "$1")
    if [ "$size" -gt $((58 + seconds * $2)) ] || [ "$size" -lt $((58 + seconds * $2 - $2 / 60)) ]; then
        echo "FAIL: $(basename "$1") holds $size bytes for $seconds s"
        fail=1
    fi
}
within "$scratch/mix/mix.wav" $((48000 * 8))
within "$scratch/mix/limiter.wav" $((1000 * 4))
# The music first, then the bot's launches and its hits, each with its take, pitch and place.
head -n 1 "$scratch/mix/plays.txt" | grep -qE '^[0-9]+ Song 0 1 ' || { echo "FAIL: the music is not the first sound"; fail=1; }
grep -qE '^[0-9]+ Jump [0-9]+ [0-9.]+ -?[0-9.e-]+$' "$scratch/mix/plays.txt" || { echo "FAIL: no launch in plays.txt"; fail=1; }
grep -qE '^[0-9]+ EnemyHit[1-4] ' "$scratch/mix/plays.txt" || { echo "FAIL: no enemy hit in plays.txt"; fail=1; }

# Only a headless run keeps its mix: a window plays it.
"$bin" --mix-out "$scratch/windowed" --frames 1 >/dev/null 2>&1
[ $? -eq 2 ] || { echo "FAIL: --mix-out without --headless was taken"; fail=1; }
exit $fail
