#!/usr/bin/env bash
# A run that ends in lava, and the summary while its bar fills. The bot plays headless and records
# the session; the recording is replayed in a window (fast-forwarded to the frame it photographs)
# and photographed half a second after the bot's touch has skipped the counting, so the counters are
# complete and the bar is on its way.
set -u
bin="$1"
scratch="$2"
count="$(dirname "$bin")/skyfling_pngcount"
rm -rf "$scratch" && mkdir -p "$scratch"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

# The world without its pieces, with a lava sea from 80 units out (the lava is placed by its centre),
# so a run that lands there ends within seconds.
sed 's/^lava .*/lava            x=1080 y=-3.5 width=2000 height=2/' "$here/plain_world.txt" >"$scratch/world.txt"

for size in 1280x720 720x1280; do
    w=${size%x*}
    h=${size#*x}
    # The first seed whose first run ends in the lava within 20 seconds.
    line=""
    for seed in 1 2 3 4 5 6 7 8 9 10; do
        rm -rf "$scratch/$size-record"
        "$bin" --headless --autoplay --seconds 20 --seed "$seed" --size "$size" --world "$scratch/world.txt" \
            --data-dir "$scratch/$size-record" --record "$scratch/$size.replay" \
            >"$scratch/$size-run.txt" 2>"$scratch/$size-err.txt"
        line=$(grep '^run 1 .* death lava$' "$scratch/$size-run.txt")
        [ -n "$line" ] && break
    done
    # run N score S distance D kills K xp X level L money M death CAUSE, with X = K + D/10 + S/100.
    if ! [[ "$line" =~ ^run\ 1\ score\ ([0-9]+)\ distance\ ([0-9]+)\ kills\ ([0-9]+)\ xp\ ([0-9]+)\ level\ ([0-9]+)\ money\ ([0-9]+)\ death\ lava$ ]]; then
        echo "FAIL ($size): no run ended in lava in the expected form: '$line'"
        cat "$scratch/$size-run.txt"
        exit 1
    fi
    score=${BASH_REMATCH[1]} distance=${BASH_REMATCH[2]} kills=${BASH_REMATCH[3]}
    xp=${BASH_REMATCH[4]} level=${BASH_REMATCH[5]} money=${BASH_REMATCH[6]}
    want=$((kills + distance / 10 + score / 100))
    if [ "$xp" -ne "$want" ] || [ "$money" -ne "$xp" ] || [ "$level" -ne 1 ] || [ "$xp" -lt 10 ]; then
        echo "FAIL ($size): a first run of $xp XP should give $want XP, level 1 and as much money: '$line'"
        exit 1
    fi

    # The bot's touch that skips the counting: near the top centre of the screen (y up from the bottom).
    # Replay files write reals in hexadecimal, which printf reads.
    tap=""
    while read -r frame y; do
        if [ "$(printf '%.0f' "$y")" -gt $((h * 9 / 10)) ]; then
            tap=$frame
            break
        fi
    done < <(awk 'NR > 2 && $2 == 1 { print NR - 2, $4 }' "$scratch/$size.replay")
    if [ -z "$tap" ]; then
        echo "FAIL ($size): the bot never touched the summary to skip its counting"
        exit 1
    fi
    "$bin" --replay "$scratch/$size.replay" --world "$scratch/world.txt" --data-dir "$scratch/$size-shot" \
        --size "$size" --mute --screenshot "$scratch/summary-$size.png" --frames $((tap + 60)) \
        --fast-forward $((tap + 59)) >/dev/null 2>"$scratch/$size-shot-err.txt"
    if [ ! -s "$scratch/summary-$size.png" ]; then
        echo "FAIL ($size): no summary screenshot"
        cat "$scratch/$size-shot-err.txt"
        exit 1
    fi

    # The bar runs 560 reference pixels across the card, its 26-pixel height hanging from 37 spacing
    # units below the top of the 470-pixel card, which sits 6 below the middle; one reference pixel is min(w, h) / 720 pixels. Its left end is
    # filled in green, its right end still the dark back.
    read -r barLeft barRight barY < <(awk -v w="$w" -v h="$h" 'BEGIN {
        u = (w < h ? w : h) / 720
        top = h / 2 + (-6 + 235) * u
        printf "%d %d %d\n", w / 2 - 274 * u, w / 2 + 274 * u, h - (top - (37 * 7.2 + 13) * u)
    }')
    read -r r g b _ <<<"$("$count" "$scratch/summary-$size.png" "$barLeft" "$barY")"
    if [ "$g" -lt 180 ] || [ "$r" -gt 150 ]; then
        echo "FAIL ($size): the bar's start at $barLeft,$barY is not filled (got $r $g $b)"
        exit 1
    fi
    read -r r g b _ <<<"$("$count" "$scratch/summary-$size.png" "$barRight" "$barY")"
    if [ "$g" -gt 100 ]; then
        echo "FAIL ($size): the bar's end at $barRight,$barY is already filled (got $r $g $b)"
        exit 1
    fi
    echo "screenshot: $scratch/summary-$size.png"
done
