#!/usr/bin/env bash
# The house advert's card as a player sees it: a person dies in the lava under the start and takes
# the summary's video offer; the rewarded card opens over the veiled summary with its little film
# of the game, one countdown (the reward's) and one control (CLOSE) in its top-right corner. Each
# window size is photographed with the shape hopping over the enemies; in landscape the person
# closes the card and takes the offer again, three times, and the films of the shop and of a boss
# come round in turn. Each frame is a replay fast-forwarded to it.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"
count="$(dirname "$bin")/skyfling_pngcount"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sed 's/^lava .*/&\nlava            x=0 y=-3 width=60 height=2/' "$here/plain_world.txt" >"$scratch/person.txt"
seed_save "$data" startedSaveFile=true

# Frames (at 1/120 s each): START at 2; the player lands in the lava and the summary opens; the
# offer at 500, CLOSE at 720, the offer again at 760, 1060 and 1360, CLOSE between them.
clicks="500:r 720:c 760:r 1020:c 1060:r 1320:c 1360:r"
# The replay for a window of $1 x $2 up to frame $3 (window pixels, y up). The offer sits at the
# summary card's bottom right, the card's CLOSE in its top-right corner (a 250 x 56 button three
# units in from the corner of the 640 x 432 card in the middle of the window).
script() {
    local sx sy
    read -r sx sy < <(lobby_start "$1" "$2")
    awk -v w="$1" -v h="$2" -v clicks="$clicks" -v last="$3" -v start="$sx $(replay_y "$sy" "$2")" 'BEGIN {
        u = (w < h ? w : h) / 720; d = 1 / 120
        rx = w / 2 + (320 - 4 * 7.2 - 150) * u; ry = h - (h / 2 + (6 + 225 - 3 * 7.2 - 32) * u)
        cx = w / 2 + (320 - 3 * 7.2 - 125) * u; cy = h - (h / 2 - (216 - 3 * 7.2 - 28) * u)
        n = split(clicks, c, " ")
        for (k = 1; k <= n; k++) { split(c[k], p, ":"); at[p[1]] = p[2] }
        print "skyfling-replay 1"; print "seed 3"
        for (f = 0; f <= last; f++) {
            if (f == 2) print d, 1, start, 0
            else if (at[f] == "r") print d, 1, rx, ry, 0
            else if (at[f] == "c") print d, 1, cx, cy, 0
            else print d, 0, 0, 0, 0
        }
    }'
}
# Photographs frame $2 at size $1 as $scratch/$1-$3.png, on a copy of the save.
photograph() {
    script "${1%x*}" "${1#*x}" "$2" >"$scratch/$3.replay"
    rm -rf "$scratch/$1-$3" && cp -r "$data" "$scratch/$1-$3"
    "$bin" --replay "$scratch/$3.replay" --world "$scratch/person.txt" --size "$1" --mute --frames "$2" \
        --fast-forward $(($2 - 1)) --data-dir "$scratch/$1-$3" --screenshot "$scratch/$1-$3.png" \
        >"$scratch/$1-$3.txt" 2>"$scratch/$1-$3.err"
    if [ ! -s "$scratch/$1-$3.png" ]; then
        echo "FAIL: $1: no screenshot of $3"
        cat "$scratch/$1-$3.err"
        exit 1
    fi
    shot="$scratch/$1-$3.png"
}
# At least $2 pixels of $shot inside the rectangle (card reference pixels from the window's middle,
# y down: x0 y0 x1 y1) lie in the colour box that follows.
expect() { # what min x0 y0 x1 y1 rmin gmin bmin rmax gmax bmax
    local what=$1 min=$2 n r
    read -r -a r < <(awk -v w="$w" -v h="$h" -v x0="$3" -v y0="$4" -v x1="$5" -v y1="$6" 'BEGIN {
        u = (w < h ? w : h) / 720
        printf "%d %d %d %d\n", w / 2 + x0 * u, h / 2 + y0 * u, w / 2 + x1 * u, h / 2 + y1 * u }')
    shift 6
    n=$("$count" "$shot" "${r[@]}" "$@")
    if [ "$n" -lt "$min" ]; then
        echo "FAIL: $(basename "$shot"): $what: $n pixels, wanted at least $min"
        fail=1
    fi
}
enemy_red="220 60 60 255 110 110"
shape_blue="60 160 220 110 215 255"
yellow="200 200 0 255 255 150"
gold="200 170 40 255 235 120"
boss="221 91 61 255 169 139"
control="70 82 110 95 110 140"
stage_sky="10 14 38 22 26 56"
# The card's parts: the control at the top right, the stage's sky, the countdown under the stage.
card_parts() {
    expect "the CLOSE control" 3000 48 -195 298 -139 $control
    expect "the stage" 5000 -270 -70 270 -46 $stage_sky
    expect "the countdown" 100 -200 160 200 195 $yellow
}

for size in 1280x720 720x1280 1920x1080 800x600 2560x1080; do
    w=${size%x*}
    h=${size#*x}
    photograph "$size" 700 bounce
    if [ "$(grep -c '^Showing rewarded video now$' "$scratch/$size-bounce/skyfling.log")" -ne 1 ]; then
        echo "FAIL: $size: the offer did not open the rewarded card"
        exit 1
    fi
    card_parts
    expect "enemies on the stage" 1500 -270 -60 270 90 $enemy_red
    expect "the shape on the stage" 150 -280 -90 280 90 $shape_blue
done

w=1280
h=720
photograph 1280x720 1300 shop
card_parts
expect "the shop's prices" 150 -270 30 270 70 $gold
photograph 1280x720 1560 boss
card_parts
expect "the boss" 3000 -60 -40 200 90 $boss
if [ "$(grep -c '^Completed showing ad ok: SKIPPED$' "$scratch/1280x720-boss/skyfling.log")" -ne 3 ]; then
    echo "FAIL: three CLOSE clicks did not close three rewarded cards"
    fail=1
fi
[ $fail -eq 0 ] || exit 1
echo "screenshots: $scratch/*-{bounce,shop,boss}.png"
