#!/usr/bin/env bash
# A new player's first launch spends all the health a new save has; the next press, in the air,
# launches nothing. The health bar then explains itself: a hint plate under the bar says how health
# comes back. Scripted through a replay file so the frames are exact; the screenshots are checked at
# known pixels, before the refused press (no hint) and just after it; each replay fast-forwards to the
# frame it photographs.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
count="$(dirname "$bin")/skyfling_pngcount"
failures=0

# One frame per line: delta, touch count, x, y (pixels, y up), keys. The first-start card and START
# as in first_playable.sh; the drag goes down and a little left (a launch up and right), then 40
# frames of flight and a short press at frame 405.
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
    for (i = 0; i <= 30; i++) print d, 1, 640 - i, 360 - 3 * i, 0
    for (i = 0; i < 20; i++) print d, 1, 610, 270, 0
    print d, 0, 0, 0, 0
    for (i = 0; i < 40; i++) print d, 0, 0, 0, 0
    for (i = 0; i < 4; i++) print d, 1, 640, 200, 0
    for (i = 0; i < 60; i++) print d, 0, 0, 0, 0
}' >"$scratch/hint.replay"

shoot() {
    local name="$1" frames="$2"
    rm -rf "$scratch/data"
    if ! "$bin" --replay "$scratch/hint.replay" --data-dir "$scratch/data" --size 1280x720 --mute \
        --screenshot "$scratch/$name.png" --frames "$frames" --fast-forward $((frames - 1)) >"$scratch/$name.out" 2>"$scratch/$name.err"; then
        echo "FAIL: no $name screenshot"
        cat "$scratch/$name.err"
        exit 1
    fi
}

# expect FILE X Y R G B TOLERANCE
expect() {
    local got
    got=$("$count" "$1" "$2" "$3")
    read -r gr gg gb _ <<<"$got"
    for pair in "$gr $4" "$gg $5" "$gb $6"; do
        read -r have want <<<"$pair"
        if [ $((have > want ? have - want : want - have)) -gt "$7" ]; then
            echo "FAIL $(basename "$1") pixel $2,$3 is $got, expected about $4 $5 $6"
            failures=$((failures + 1))
            return
        fi
    done
}

# The hint's warm text inside its plate (under the bar, right of the middle, in the safe area).
warm_text() {
    "$count" "$1" 821 68 1251 102 200 170 100 255 255 200
}

shoot before 390
shoot after 460
expect "$scratch/before.png" 830 90 15 18 33 12 # the sky where the plate will be
if [ "$(warm_text "$scratch/before.png")" -ne 0 ]; then
    echo "FAIL: a hint before any press was refused"
    failures=$((failures + 1))
fi
expect "$scratch/after.png" 830 90 32 40 60 12  # the plate's left end, clear of the text
expect "$scratch/after.png" 1245 95 32 40 60 12 # and its right end
expect "$scratch/after.png" 985 48 242 64 89 30 # the health icon, crimson for empty health
text=$(warm_text "$scratch/after.png")
if [ "$text" -lt 400 ]; then
    echo "FAIL: the hint's text is missing ($text warm pixels in its plate)"
    failures=$((failures + 1))
fi
echo "screenshots: $scratch/before.png $scratch/after.png"
[ $failures -eq 0 ]
