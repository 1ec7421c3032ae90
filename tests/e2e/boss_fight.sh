#!/usr/bin/env bash
# A boss fight as a player sees it. In a test world whose circle-boss arena opens right ahead of the
# start, the bot flies in and fights a seeded headless run that is recorded; the recording is then
# replayed in a window, landscape and portrait, and two frames are captured: the intro (the gates
# closed behind the player, the boss grown in, its first line in the speech bubble) and the finale
# (the boss killed, its 1000000 floating over it in slow motion).
set -u
bin="$1"
scratch="$2"
world="$(cd "$(dirname "$0")/../data" && pwd)/arena_mouth.txt"
rm -rf "$scratch" && mkdir -p "$scratch"
intro=560
finale=1847
fail=0

# probe FILE X Y: the pixel's red, green and blue (origin at the top-left corner).
probe() { "$bin" --probe-png "$1" "$2" "$3"; }
expect() { # file label x y test-on-r-g-b
    local file=$1 label=$2 x=$3 y=$4 test=$5 r g b
    read -r r g b _ <<<"$(probe "$file" "$x" "$y")"
    if ! eval "$test"; then
        echo "FAIL: $(basename "$file"): no $label at $x,$y (got $r $g $b)"
        fail=1
    fi
}
# samples FILE Y X0 X1 TEST: how many pixels of the row pass the test, every 10 pixels.
samples() {
    local file=$1 y=$2 x0=$3 x1=$4 test=$5 n=0 r g b x
    for x in $(seq "$x0" 10 "$x1"); do
        read -r r g b _ <<<"$(probe "$file" "$x" "$y")"
        if eval "$test"; then n=$((n + 1)); fi
    done
    echo $n
}
gate='[ "$r" -gt 200 ] && [ "$g" -lt 120 ] && [ "$b" -lt 110 ]'
bubble='[ "$r" -gt 225 ] && [ "$g" -gt 225 ] && [ "$b" -gt 235 ]'
ink='[ "$r" -lt 90 ] && [ "$g" -lt 90 ] && [ "$b" -lt 110 ]'
boss='[ "$r" -gt 220 ] && [ "$g" -gt 90 ] && [ "$g" -lt 170 ] && [ "$b" -gt 60 ] && [ "$b" -lt 140 ]'
white='[ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ]'

for size in 1280x720 720x1280; do
    dir="$scratch/$size"
    mkdir -p "$dir"
    "$bin" --headless --size "$size" --world "$world" --autoplay --seed 19 --frames $((finale + 60)) \
        --data-dir "$dir/record" --record "$dir/run.replay" >"$dir/record.txt" 2>"$dir/record.err"
    if ! grep -q '^hp: 0, max: ' "$dir/record.err"; then
        echo "FAIL: $size: the bot did not kill the boss in the recorded run"
        tail -n 5 "$dir/record.txt"
        exit 1
    fi
    for frame in $intro $finale; do
        "$bin" --replay "$dir/run.replay" --world "$world" --size "$size" --mute --frames "$frame" \
            --data-dir "$dir/replay$frame" --screenshot "$dir/frame$frame.png" >/dev/null 2>"$dir/replay$frame.err"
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
        expect "$shot" "speech bubble" 330 185 "$bubble"
        strokes=$(samples "$shot" 220 330 950 "$ink")
        digits=$(samples "$end" 330 380 900 "$white")
    else
        # Portrait shows the middle of the hall: the boss, and the bubble above it.
        expect "$shot" "boss" 290 700 "$boss"
        expect "$shot" "speech bubble" 50 185 "$bubble"
        strokes=$(samples "$shot" 220 50 670 "$ink")
        digits=$(samples "$end" 640 60 660 "$white")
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
