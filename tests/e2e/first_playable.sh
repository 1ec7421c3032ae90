#!/usr/bin/env bash
# A person's first minute, scripted through a replay file so it is exact: answer the first-start
# screen (performance, continue), click START, fall to the ground, press and drag, and take a
# screenshot mid-aim, where the trajectory preview shows. The replay fast-forwards to the frame it
# photographs (the same frames, drawn only at the end).
set -u
bin="$1"
scratch="$2"
count="$(dirname "$bin")/skyfling_pngcount"
rm -rf "$scratch" && mkdir -p "$scratch/data"

# One frame per line: delta, touch count, x, y (pixels, y up), keys. On the first-start card,
# PERFORMANCE sits right of the middle and CONTINUE at the card's foot; START in the lobby's column
# (lib/places.sh); the drag goes down and left, which aims up and right.
source "$(dirname "${BASH_SOURCE[0]}")/lib/places.sh"
read -r sx sy < <(lobby_start 1280 720)
awk -v start="$sx $(replay_y "$sy" 720)" 'BEGIN {
    d = 1 / 120
    print "skyfling-replay 1"; print "seed 3"
    print d, 0, 0, 0, 0
    print d, 1, 745, 467, 0
    print d, 0, 0, 0, 0
    print d, 1, 640, 149, 0
    print d, 0, 0, 0, 0
    print d, 0, 0, 0, 0
    print d, 1, start, 0
    for (i = 0; i < 300; i++) print d, 0, 0, 0, 0
    for (i = 0; i <= 30; i++) print d, 1, 640 - 2 * i, 360 - 2 * i, 0
    for (i = 0; i < 60; i++) print d, 1, 580, 300, 0
    print d, 0, 0, 0, 0
}' >"$scratch/aim.replay"

"$bin" --replay "$scratch/aim.replay" --data-dir "$scratch/data" --size 1280x720 --mute \
    --screenshot "$scratch/aim.png" --frames 355 --fast-forward 354 >"$scratch/out.txt" 2>"$scratch/err.txt"
status=$?
if [ $status -ne 0 ] || [ ! -s "$scratch/aim.png" ]; then
    echo "FAIL: mid-aim screenshot not taken (exit $status)"
    cat "$scratch/err.txt"
    exit 1
fi

# The player's shape in its saved colour, resting on the ground.
read -r r g b _ <<<"$("$count" "$scratch/aim.png" 542 450)"
if [ "$r" -gt 110 ] || [ "$g" -lt 160 ] || [ "$b" -lt 220 ]; then
    echo "FAIL: no player at 542,450 (got $r $g $b)"
    exit 1
fi
# The light trajectory preview crosses x = 620 a little above the player, over the dark sky.
found=0
for y in $(seq 366 392); do
    read -r r g b _ <<<"$("$count" "$scratch/aim.png" 620 "$y")"
    if [ "$r" -gt 140 ] && [ "$g" -gt 140 ] && [ "$b" -gt 140 ]; then
        found=1
    fi
done
if [ $found -ne 1 ]; then
    echo "FAIL: no trajectory preview at x = 620"
    exit 1
fi
echo "screenshot: $scratch/aim.png"
