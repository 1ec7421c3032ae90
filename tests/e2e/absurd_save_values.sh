#!/usr/bin/env bash
# Every row of tests/data/absurd_save_values.tsv, put into an otherwise default save, is played for
# 60 s of game time by the bot: the game must exit cleanly, finish at least one run, and print no
# sanitizer report (in a sanitizer build) on the way. A run of the bot lasts 20 to 90 s, so a row
# that finishes none in 60 s is played again from the same save with the next seed, up to three
# seeds: a value that makes runs endless finishes none with any of them.
set -u
bin="$1"
scratch="$2"
table="$(dirname "$0")/../data/absurd_save_values.tsv"
# The world without its pieces, which the seeds were chosen for.
world="$(dirname "$0")/plain_world.txt"
rm -rf "$scratch" && mkdir -p "$scratch/default"
"$bin" save show --data-dir "$scratch/default" >"$scratch/default.xml" 2>/dev/null ||
    { echo "FAIL: save show"; exit 1; }

# Plays one row in its own folder; prints nothing when the row passes.
play_row() {
    local n="$1" element="$2" value="$3" dir="$scratch/row$1"
    mkdir -p "$dir"
    sed "0,/<$element>[^<]*<\/$element>/s//<$element>$value<\/$element>/" "$scratch/default.xml" >"$dir/save.pref"
    if cmp -s "$dir/save.pref" "$scratch/default.xml"; then
        echo "FAIL: $element=$value: no such element in the save"
        return
    fi
    local seed finished=0
    for seed in 4 2 3; do
        cp "$dir/save.pref" "$dir/start.pref"
        timeout 600 "$bin" --headless --autoplay --seconds 60 --seed "$seed" --world "$world" --data-dir "$dir" \
            >"$dir/out$seed" 2>"$dir/err$seed"
        local status=$?
        [ "$status" -eq 0 ] || echo "FAIL: $element=$value: seed $seed: exit status $status"
        if grep -qE 'runtime error|Sanitizer' "$dir/err$seed"; then
            echo "FAIL: $element=$value: seed $seed: sanitizer report"
            grep -m5 -E 'runtime error|Sanitizer|SUMMARY' "$dir/err$seed"
        fi
        if grep -q '^run ' "$dir/out$seed"; then
            finished=1
            break
        fi
        mv "$dir/start.pref" "$dir/save.pref"
    done
    [ "$finished" -eq 1 ] || echo "FAIL: $element=$value: no finished run in 60 s with any of three seeds"
}

n=0
running=0
while IFS=$'\t' read -r element value _; do
    case "$element" in '' | '#'*) continue ;; esac
    n=$((n + 1))
    play_row "$n" "$element" "$value" >"$scratch/result$n" &
    running=$((running + 1))
    # Two rows at a time, each a game of its own (the two processors the case is given to run on),
    # the next starting as soon as one ends.
    if [ "$running" -ge 2 ]; then
        wait -n
        running=$((running - 1))
    fi
done <"$table"
wait
[ "$n" -ge 40 ] || { echo "FAIL: only $n rows read from $table"; exit 1; }
cat "$scratch"/result*
if grep -q FAIL "$scratch"/result*; then
    exit 1
fi
echo "all $n rows played"
