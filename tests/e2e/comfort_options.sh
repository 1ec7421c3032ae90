#!/usr/bin/env bash
# The player's options change only what is seen and heard: a seeded run of the bot plays the same
# runs under every combination of screen shake, flashing, palette and text size, and with the music
# or the sounds off; a recording made with every effect on replays the same with them off.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
fail=0
# Long enough for several runs, each dying its own way.
play=(--headless --autoplay --seed 7 --seconds 240)
# Runs side by side, each game on one processor.
parallel=4

# Plays the seeded run in a data folder of its own whose stored options hold the given lines (and
# records it where `recording` says).
recording=()
play_with() {
    local name="$1"
    shift
    mkdir -p "$scratch/$name"
    [ $# -gt 0 ] && printf '%s\n' "$@" >"$scratch/$name/options.pref"
    "$bin" "${play[@]}" "${recording[@]}" --data-dir "$scratch/$name" >"$scratch/$name.txt" 2>"$scratch/$name.err" ||
        echo "FAIL: $name exited $?" >>"$scratch/failures"
}

recording=(--record "$scratch/designed.replay")
play_with designed
recording=()
grep -q '^run 2 ' "$scratch/designed.txt" || { echo "FAIL: the designed run played no two runs"; cat "$scratch/designed.err"; exit 1; }

combinations=()
for shake in full reduced off; do
    for flashing in full reduced off; do
        for safe in false true; do
            for text in normal large; do
                combinations+=("screenShake=$shake flashing=$flashing colourSafeEnemies=$safe textSize=$text")
            done
        done
    done
done
combinations+=("sounds=false" "music=false" "screenShake=off flashing=off sounds=false music=false")

index=0
for options in "${combinations[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do
        wait -n
    done
    # Unquoted: each option is a line of its own.
    play_with "options-$index" $options &
    index=$((index + 1))
done
wait

index=0
for options in "${combinations[@]}"; do
    if ! diff -q "$scratch/designed.txt" "$scratch/options-$index.txt" >/dev/null; then
        echo "FAIL: $options plays differently:"
        diff "$scratch/designed.txt" "$scratch/options-$index.txt" | head -n 6
        fail=1
    fi
    index=$((index + 1))
done

# The recording, made with every effect at full, played where every effect is off.
mkdir -p "$scratch/replayed"
printf '%s\n' screenShake=off flashing=off colourSafeEnemies=true textSize=large sounds=false >"$scratch/replayed/options.pref"
"$bin" --headless --replay "$scratch/designed.replay" --data-dir "$scratch/replayed" >"$scratch/replayed.txt" \
    2>"$scratch/replayed.err" || { echo "FAIL: the replay exited $?"; cat "$scratch/replayed.err"; fail=1; }
diff "$scratch/designed.txt" "$scratch/replayed.txt" >/dev/null ||
    { echo "FAIL: the recording replays differently with the effects off"; diff "$scratch/designed.txt" "$scratch/replayed.txt" | head -n 6; fail=1; }

[ -f "$scratch/failures" ] && { cat "$scratch/failures"; fail=1; }
exit $fail
