#!/usr/bin/env bash
# A run in progress with enemies and a score pop-up: the bot plays a seeded headless run while it is
# recorded (it answers the new save's first-start screen before START), then the recording is
# replayed in a window (the same frames exactly, fast-forwarded to the last) and frame 562 is
# captured. At that frame the player has just hit an enemy: its points float where it was, a golden
# enemy and a healer are in view among the normal ones, and the counters show the chain.
set -u
bin="$1"
scratch="$2"
count="$(dirname "$bin")/skyfling_pngcount"
rm -rf "$scratch" && mkdir -p "$scratch/record" "$scratch/replay"
world="$(dirname "$0")/plain_world.txt"

"$bin" --headless --autoplay --seed 51 --frames 562 --world "$world" --data-dir "$scratch/record" --record "$scratch/run.replay" \
    >"$scratch/record.txt" 2>"$scratch/record.err"
if ! grep -Eq '^stopped score [1-9][0-9]* distance [0-9]+ kills [1-9]' "$scratch/record.txt"; then
    echo "FAIL: the bot's run scored nothing"
    cat "$scratch/record.txt" "$scratch/record.err"
    exit 1
fi
"$bin" --replay "$scratch/run.replay" --world "$world" --data-dir "$scratch/replay" --size 1280x720 --mute --frames 562 --fast-forward 561 \
    --screenshot "$scratch/run.png" >"$scratch/replay.txt" 2>"$scratch/replay.err"
if [ $? -ne 0 ] || [ ! -s "$scratch/run.png" ]; then
    echo "FAIL: screenshot not taken"
    cat "$scratch/replay.err"
    exit 1
fi
if ! cmp -s <(tail -n 1 "$scratch/record.txt") <(tail -n 1 "$scratch/replay.txt"); then
    echo "FAIL: the replay did not end where the recorded run did"
    exit 1
fi

# probe X Y: the pixel's red, green and blue (origin at the top-left corner).
probe() { "$count" "$scratch/run.png" "$1" "$2"; }
fail=0
expect() { # label x y test-on-r-g-b
    local label=$1 x=$2 y=$3 test=$4 r g b
    read -r r g b _ <<<"$(probe "$x" "$y")"
    if ! eval "$test"; then
        echo "FAIL: no $label at $x,$y (got $r $g $b)"
        fail=1
    fi
}
red='[ "$r" -gt 200 ] && [ "$g" -lt 120 ] && [ "$b" -lt 120 ]'
expect "normal enemy" 845 210 "$red"
expect "normal enemy" 780 380 "$red"
expect "normal enemy" 1105 590 "$red"
expect "golden enemy" 700 530 '[ "$r" -gt 170 ] && [ "$g" -gt 170 ] && [ "$b" -lt 90 ]'
expect "healer" 930 630 '[ "$r" -gt 150 ] && [ "$b" -gt 100 ] && [ "$g" -lt "$b" ]'
# The pop-up's digits cross the line y = 372 between x = 552 and 626, fading but brighter than the sky.
strokes=0
for x in $(seq 552 2 626); do
    read -r r _ <<<"$(probe "$x" 372)"
    if [ "$r" -gt 50 ]; then
        strokes=$((strokes + 1))
    fi
done
if [ $strokes -lt 6 ]; then
    echo "FAIL: no score pop-up near 589,372 ($strokes bright samples)"
    fail=1
fi
[ $fail -eq 0 ] || exit 1
echo "screenshot: $scratch/run.png"
