#!/usr/bin/env bash
# A run from a save that owns the auto-bounce and both rocket upgrades: the bot plays a seeded headless
# run while it is recorded, then the recording is replayed in a window twice, each time fast-forwarded
# to the frame it photographs. At frame 300 the bot's
# first auto-bounce is under way: the player is drawn white at the head of a bright streak, and the
# control under the score has its frame greyed out while a gold arc of charge drains round it. At frame 1090 the first periodic rocket is in flight, in the player's colour
# with its exhaust trail behind it. In between, at frame 850, the bounce is over and the control
# recharges: the seconds left in it, and beside it, this being the game's first recharge, the line
# saying why it is grey.
set -u
bin="$1"
scratch="$2"
count="$(dirname "$bin")/skyfling_pngcount"
rm -rf "$scratch" && mkdir -p "$scratch/fresh" "$scratch/record"

# The default record, with the upgrades bought.
"$bin" save show --data-dir "$scratch/fresh" 2>/dev/null |
    sed -e 's|<autoUpgrade>0<|<autoUpgrade>4<|' -e 's|<missileUpgrade>0<|<missileUpgrade>3<|' \
        -e 's|<missileBounceUpgrade>0<|<missileBounceUpgrade>3<|' -e 's|<juiceUpgrade>0<|<juiceUpgrade>5<|' \
        -e 's|<startedSaveFile>false<|<startedSaveFile>true<|' >"$scratch/save.pref"
for field in '<autoUpgrade>4<' '<missileUpgrade>3<' '<missileBounceUpgrade>3<'; do
    grep -q "$field" "$scratch/save.pref" || { echo "FAIL: could not write $field into the save"; exit 1; }
done
cp "$scratch/save.pref" "$scratch/record/save.pref"

world="$(dirname "$0")/plain_world.txt"
"$bin" --headless --autoplay --seed 7 --frames 1100 --world "$world" --data-dir "$scratch/record" --record "$scratch/run.replay" \
    >"$scratch/record.txt" 2>"$scratch/record.err"
if ! grep -Eq '^stopped score [1-9][0-9]* distance [0-9]+ kills [1-9][0-9]* at ' "$scratch/record.txt"; then
    echo "FAIL: the bot's run line is not as before"
    cat "$scratch/record.txt" "$scratch/record.err"
    exit 1
fi

shoot() { # frame
    mkdir -p "$scratch/replay-$1"
    cp "$scratch/save.pref" "$scratch/replay-$1/save.pref"
    "$bin" --replay "$scratch/run.replay" --world "$world" --data-dir "$scratch/replay-$1" --size 1280x720 --mute --frames "$1" --fast-forward $(($1 - 1)) \
        --screenshot "$scratch/frame-$1.png" >"$scratch/replay-$1.txt" 2>"$scratch/replay-$1.err"
    if [ $? -ne 0 ] || [ ! -s "$scratch/frame-$1.png" ]; then
        echo "FAIL: screenshot of frame $1 not taken"
        cat "$scratch/replay-$1.err"
        exit 1
    fi
}
shoot 300
shoot 850
shoot 1090

fail=0
expect() { # label file x0 y0 x1 y1 colour-box(6) at-least
    local label=$1 file=$2 n
    n="$("$count" "$scratch/$file" "$3" "$4" "$5" "$6" "$7" "$8" "$9" "${10}" "${11}" "${12}")"
    if [ "$n" -lt "${13}" ]; then
        echo "FAIL: $label: $n pixels in $3,$4-$5,$6 of $file, wanted ${13}"
        fail=1
    fi
}
# Frame 300: the player white, the streak behind it, the control grey while the bounce runs, what is
# left of the bounce in gold round it.
expect "white player" frame-300.png 506 288 538 324 235 235 235 255 255 255 150
expect "bounce streak" frame-300.png 478 176 514 244 150 200 220 255 255 255 40
expect "greyed control" frame-300.png 25 146 114 235 110 110 110 145 145 145 300
expect "draining charge" frame-300.png 25 146 114 235 200 170 40 255 235 120 150
# Frame 850: the count in the control, the hint's warm line to its right.
expect "recharge count" frame-850.png 45 175 95 205 225 225 225 255 255 255 60
expect "recharge hint" frame-850.png 123 170 463 210 220 190 120 255 240 180 200
# Frame 1090: a rocket in the player's blue, and its pale exhaust trail behind it.
expect "rocket" frame-1090.png 682 218 716 250 50 150 220 130 230 255 100
expect "rocket exhaust" frame-1090.png 712 240 790 290 100 120 150 255 255 255 20
[ $fail -eq 0 ] || exit 1
echo "screenshots: $scratch/frame-300.png $scratch/frame-850.png $scratch/frame-1090.png"
