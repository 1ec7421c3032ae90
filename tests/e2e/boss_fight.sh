#!/usr/bin/env bash
# A boss fight as a player sees it. In a test world whose circle-boss arena opens right ahead of the
# start, the bot flies in and fights a seeded headless run that is recorded; the recording is then
# replayed in a window, landscape and portrait, and two frames are captured: the intro (the gates
# closed behind the player, the boss grown in under its named bar, its first line in the speech
# bubble) and the finale
# (the boss killed, its 1000000 floating over it in slow motion). Each replay fast-forwards to the
# frame it photographs: the same frames, drawn only at the end, instead of half a minute of fight
# watched at real time.
set -u
bin="$1"
scratch="$2"
world="$(cd "$(dirname "$0")/../data" && pwd)/arena_mouth.txt"
rm -rf "$scratch" && mkdir -p "$scratch"
intro=560
finale=1672
fail=0

# Colour boxes: RMIN GMIN BMIN RMAX GMAX BMAX.
count="$(dirname "$bin")/skyfling_pngcount"
gate="201 0 0 255 119 109"
bubble="226 226 236 255 255 255"
ink="0 0 0 89 89 109"
boss="221 91 61 255 169 139"
white="201 201 201 255 255 255"
bar="221 51 61 255 109 119"
plate="0 0 10 40 40 70"
expect() { # file label x y box
    local file=$1 label=$2 x=$3 y=$4 box=$5
    if [ "$("$count" "$file" "$x" "$y" $((x + 1)) $((y + 1)) $box)" != 1 ]; then
        echo "FAIL: $(basename "$file"): no $label at $x,$y (got $("$count" "$file" "$x" "$y"))"
        fail=1
    fi
}
# samples FILE Y X0 X1 BOX: how many pixels of the row lie in the box, every 10 pixels from X0 to X1.
samples() {
    "$count" "$1" "$3" "$2" $(($4 + 1)) $(($2 + 1)) $5 10
}

for size in 1280x720 720x1280; do
    dir="$scratch/$size"
    mkdir -p "$dir"
    "$bin" --headless --size "$size" --world "$world" --autoplay --seed 5 --frames $((finale + 60)) \
        --data-dir "$dir/record" --record "$dir/run.replay" >"$dir/record.txt" 2>"$dir/record.err"
    if ! grep -q '^hp: 0, max: ' "$dir/record.err"; then
        echo "FAIL: $size: the bot did not kill the boss in the recorded run"
        tail -n 5 "$dir/record.txt"
        exit 1
    fi
    for frame in $intro $finale; do
        "$bin" --replay "$dir/run.replay" --world "$world" --size "$size" --mute --frames "$frame" \
            --fast-forward $((frame - 1)) --data-dir "$dir/replay$frame" --screenshot "$dir/frame$frame.png" >/dev/null 2>"$dir/replay$frame.err"
        if [ ! -s "$dir/frame$frame.png" ]; then
            echo "FAIL: $size: no screenshot of frame $frame"
            cat "$dir/replay$frame.err"
            exit 1
        fi
    done
    shot="$dir/frame$intro.png"
    end="$dir/frame$finale.png"
    if [ "$size" = 1280x720 ]; then
        # The whole hall is in view: both gates closed, the boss in the middle.
        expect "$shot" "closed left gate" 91 300 "$gate"
        expect "$shot" "closed right gate" 1188 300 "$gate"
        expect "$shot" "boss" 590 400 "$boss"
        expect "$shot" "speech bubble" 330 260 "$bubble"
        strokes=$(samples "$shot" 280 330 950 "$ink")
        plate_left=410
        digits=$(samples "$end" 330 380 900 "$white")
    else
        # Portrait sees as wide as the hall is high: the whole boss, and the bubble above it.
        expect "$shot" "boss" 310 640 "$boss"
        expect "$shot" "speech bubble" 50 260 "$bubble"
        strokes=$(samples "$shot" 280 50 670 "$ink")
        plate_left=130
        digits=$(samples "$end" 640 60 660 "$white")
    fi
    # The boss's plate, centred under the score: dark, its name in light capitals over the full bar.
    expect "$shot" "boss's plate" $((plate_left + 10)) 160 "$plate"
    expect "$shot" "boss's bar" $((plate_left + 230)) 207 "$bar"
    name=$("$count" "$shot" $((plate_left + 20)) 177 $((plate_left + 136)) 178 $white)
    if [ "$name" -lt 10 ]; then
        echo "FAIL: $size: no name on the boss's plate ($name light pixels)"
        fail=1
    fi
    if [ "$strokes" -lt 6 ]; then
        echo "FAIL: $size: no line in the speech bubble ($strokes dark samples)"
        fail=1
    fi
    if [ "$digits" -lt 6 ]; then
        echo "FAIL: $size: no reward over the dying boss ($digits bright samples)"
        fail=1
    fi
done
[ $fail -eq 0 ] || exit 1
echo "screenshots: $scratch/*/frame$intro.png (intro), $scratch/*/frame$finale.png (finale)"
