#!/usr/bin/env bash
# The lobby's world at the five window sizes, drawn by the game's own window: the sky is the run's
# start colour at the top and grows lighter towards the hills, and the screenshot of each size is
# kept for a reviewer to look at.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"

seed_save "$scratch/data" startedSaveFile=true
for size in 1280x720 720x1280 1920x1080 800x600 2560x1080; do
    width=${size%x*}
    height=${size#*x}
    png="$scratch/lobby_$size.png"
    "$bin" --data-dir "$scratch/data" --size "$size" --mute --screenshot "$png" --frames 40 \
        >"$scratch/out_$size.txt" 2>"$scratch/err_$size.txt" || { echo "FAIL: no screenshot at $size"; fail=1; continue; }
    # The top row, a little in from the left, between the level label and the event panel.
    read -r tr tg tb _ <<<"$(pixel "$png" $((width * 30 / 100)) 0)"
    # Two fifths of the way down at the left edge: still sky, above the hills and the buttons.
    read -r lr lg lb _ <<<"$(pixel "$png" 4 $((height * 40 / 100)))"
    # The start of a run: about 8 10 23 at the top.
    for pair in "$tr 8" "$tg 10" "$tb 23"; do
        read -r have want <<<"$pair"
        if [ $((have > want ? have - want : want - have)) -gt 4 ]; then
            echo "FAIL: $size top of the sky is $tr $tg $tb, expected about 8 10 23"
            fail=1
            break
        fi
    done
    if [ "$lb" -lt $((tb + 6)) ] || [ "$lr" -lt "$tr" ] || [ "$lg" -lt "$tg" ]; then
        echo "FAIL: $size the sky does not lighten downwards ($tr $tg $tb at the top, $lr $lg $lb lower)"
        fail=1
    fi
done
echo "lobby screenshots: $scratch"
exit $fail
