#!/usr/bin/env bash
# Nothing of a run outlives it on screen. A scripted replay in a small world flings the player
# through the mouth of a boss arena whose floor is lava: the boss is called up, and the player,
# having scored a record, burns before the boss's first line. The boss goes on with its intro.
# Frames are photographed in a window, landscape and portrait, each replay fast-forwarded to its
# frame:
# - the intro: the score, the combo and the boss's bar on screen;
# - the run summary, with the boss's second line due: the score and the record bright over the
#   dimmed world (in landscape the arena's left gate runs behind "SCORE"), and no speech bubble;
# - the lobby after LOBBY, while the boss still talks and again once the fight has begun, and every
#   screen the lobby opens (shop, customisation, statistics, settings, about) while it talks: where
#   the score, the combo, the record, "NEW BEST!", the speech bubble and the boss's bar lay, each
#   shows only its own dark veil or sky.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"
world="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/arena_lava.txt"
count="$(dirname "$bin")/skyfling_pngcount"
seed_save "$data" startedSaveFile=true

# Frames (at 1/120 s each): START at 2; the player has landed by 303 and is dragged 120 px left and
# 90 px down until 333 (a fling up and to the right), let go at 344; the boss appears at about 478,
# the player dies in the lava at about 718, the boss speaks at about 778 and 1078 and fights from
# about 1318 on. LOBBY is clicked at 850 and a lobby entry at 950.
intro=640
talking=1150
fighting=1400

# The replay for a window of $1 x $2 with further clicks "FRAME:X:Y" (window pixels, y up) in $3.
script() {
    local sx sy
    read -r sx sy < <(lobby_start "$1" "$2")
    awk -v w="$1" -v h="$2" -v clicks="$3" -v last="$fighting" -v start="$sx $(replay_y "$sy" "$2")" 'BEGIN {
        n = split(clicks, c, " ")
        for (k = 1; k <= n; k++) { split(c[k], p, ":"); at[p[1]] = p[2] " " p[3] }
        d = 1 / 120
        print "skyfling-replay 1"; print "seed 9"
        for (f = 0; f <= last; f++) {
            if (f == 2) print d, 1, start, 0
            else if (f >= 303 && f <= 333) print d, 1, w / 2 - 4 * (f - 303), h / 2 - 3 * (f - 303), 0
            else if (f > 333 && f < 344) print d, 1, w / 2 - 120, h / 2 - 90, 0
            else if (f in at) print d, 1, at[f], 0
            else print d, 0, 0, 0, 0
        }
    }'
}

# Photographs frame $3 of the replay with clicks $2 at size $1 as $scratch/$1-$4.png, on a copy of the
# save, so that every replay starts from the same one.
photograph() {
    local size=$1 clicks=$2 frame=$3 name=$4
    script "${size%x*}" "${size#*x}" "$clicks" >"$scratch/$name.replay"
    rm -rf "$scratch/$name-data" && cp -r "$data" "$scratch/$name-data"
    "$bin" --replay "$scratch/$name.replay" --world "$world" --size "$size" --mute --frames "$frame" \
        --fast-forward $((frame - 1)) --data-dir "$scratch/$name-data" --screenshot "$scratch/$size-$name.png" \
        >"$scratch/$size-$name.txt" 2>"$scratch/$size-$name.err"
    if [ ! -s "$scratch/$size-$name.png" ]; then
        echo "FAIL: $size: no screenshot of $name"
        cat "$scratch/$size-$name.err"
        exit 1
    fi
}

# in FILE RECT BOX: how many pixels of the rectangle (X0 Y0 X1 Y1, the far edges excluded) lie in
# the colour box (RMIN GMIN BMIN RMAX GMAX BMAX).
in_box() {
    "$count" "$1" $2 $3
}
# lit FILE RECT: how many pixels of the rectangle are lighter than the darkest veil of the menus and
# the night sky behind the lobby.
lit() {
    local r=($2)
    echo $(((r[2] - r[0]) * (r[3] - r[1]) - $(in_box "$1" "$2" "0 0 0 11 13 30")))
}
white="200 200 200 255 255 255"
gold="200 170 40 255 235 120"
bar_red="200 50 60 255 110 120"
bubble_white="226 226 236 255 255 255"
expect_at_least() { # file label rect box minimum
    local got
    got=$(in_box "$1" "$3" "$4")
    if [ "$got" -lt "$5" ]; then
        echo "FAIL: $(basename "$1"): $2 missing ($got pixels, wanted $5)"
        fail=1
    fi
}
expect_dark() { # file piece rect
    local got what=$2
    case "$2" in
    bubble*) what="speech bubble" ;;
    bar) what="boss's bar" ;;
    marker) what="\"NEW BEST!\"" ;;
    esac
    # The bubble is the one near-white plate of the run: where it lay, nothing of its white shows
    # (the world behind the summary's veil may, where a tall window sees the hall's roof).
    case "$2" in
    bubble*) got=$(in_box "$1" "$3" "$bubble_white") ;;
    *) got=$(lit "$1" "$3") ;;
    esac
    if [ "$got" -ne 0 ]; then
        echo "FAIL: $(basename "$1"): $got pixels of the run's $what still show at $3"
        fail=1
    fi
}

# Where the run's pieces lie in the window, each rectangle clear of what the screens checked there
# draw themselves (the lobby's level, the titles, the kill event); the whole score where it shows in
# the run and its summary. In landscape the bubble is checked
# at its ends, left and right of the cards, and between two of the shop's tiles; on a narrow
# window the record's column starts a row lower. The crossing is where the arena's left gate runs
# behind "SCORE" in the landscape summary.
declare -A rect
while read -r size piece x0 y0 x1 y1; do
    rect[$size:$piece]="$x0 $y0 $x1 $y1"
done <<'TABLE'
1280x720 score       120  38  270  72
1280x720 whole_score 29   38  270  72
1280x720 combo       29   115 62   138
1280x720 record      1118 35  1150 56
1280x720 marker      1105 73  1150 97
1280x720 bubble      311  250 318  305
1280x720 bubble_end  962  250 969  305
1280x720 bubble_gap  365  250 375  305
1280x720 bar         436  200 456  216
1280x720 crossing    76   38  106  72
720x1280 score       120  38  270  72
720x1280 whole_score 29   38  270  72
720x1280 combo       29   115 62   138
720x1280 record      558  85  692  106
720x1280 marker      544  131 692  147
720x1280 bubble      30   247 690  308
720x1280 bubble_end  31   250 42   305
720x1280 bar         160  200 560  216
TABLE

for size in 1280x720 720x1280; do
    # LOBBY on the summary and the lobby's entries (window pixels, y up), and which parts of the
    # bubble each kind of screen leaves open: beside the cards, between the shop's tiles, beside
    # customisation's preview (landscape has none).
    entries=""
    for n in 1 2 3 4 5; do
        read -r x y < <(lobby_entry "$n" "${size%x*}" "${size#*x}")
        entries+="$x:$(replay_y "$y" "${size#*x}") "
    done
    if [ "$size" = 1280x720 ]; then
        lobby="469:183"
        near_card="bubble bubble_end" shop_bubble="bubble_gap" customize_bubble=""
    else
        lobby="189:463"
        near_card="bubble" shop_bubble="bubble" customize_bubble="bubble_end"
    fi

    photograph "$size" "" "$intro" intro
    shot="$scratch/$size-intro.png"
    expect_at_least "$shot" "the score" "${rect[$size:whole_score]}" "$white" 100
    expect_at_least "$shot" "the combo" "${rect[$size:combo]}" "$gold" 20
    expect_at_least "$shot" "the boss's bar" "${rect[$size:bar]}" "$bar_red" 100

    photograph "$size" "" "$talking" summary
    shot="$scratch/$size-summary.png"
    if ! grep -Eq '^run 1 score [1-9][0-9]* .* death lava$' "$scratch/$size-summary.txt"; then
        echo "FAIL: $size: the run did not end in the lava with a record"
        cat "$scratch/$size-summary.txt"
        exit 1
    fi
    expect_at_least "$shot" "a bright score" "${rect[$size:whole_score]}" "$white" 100
    expect_at_least "$shot" "a bright record" "${rect[$size:record]}" "$white" 20
    expect_at_least "$shot" "a bright NEW BEST!" "${rect[$size:marker]}" "$gold" 20
    if [ -n "${rect[$size:crossing]:-}" ]; then
        expect_at_least "$shot" "\"SCORE\" over the gate" "${rect[$size:crossing]}" "$white" 20
    fi
    for piece in $near_card; do
        expect_dark "$shot" "$piece" "${rect[$size:$piece]}"
    done

    photograph "$size" "850:$lobby" "$talking" lobby
    photograph "$size" "850:$lobby" "$fighting" lobby-fighting
    expect_dark "$scratch/$size-lobby-fighting.png" bar "${rect[$size:bar]}"
    names=(shop customize stats settings about)
    i=0
    for entry in $entries; do
        photograph "$size" "850:$lobby 950:$entry" "$talking" "${names[$i]}"
        i=$((i + 1))
    done
    for screen in lobby lobby-fighting "${names[@]}"; do
        shot="$scratch/$size-$screen.png"
        pieces="combo record marker"
        # The shop's and customisation's titles lie where the score was.
        case "$screen" in shop | customize) ;; *) pieces+=" score" ;; esac
        case "$screen" in
        shop) pieces+=" $shop_bubble" ;;
        customize) pieces+=" $customize_bubble" ;;
        *) pieces+=" $near_card" ;;
        esac
        for piece in $pieces; do
            expect_dark "$shot" "$piece" "${rect[$size:$piece]}"
        done
    done
done
[ $fail -eq 0 ] || exit 1
echo "screenshots: $scratch/*-{intro,summary,lobby,lobby-fighting,shop,customize,stats,settings,about}.png"
