#!/usr/bin/env bash
# The bot plays through the world pieces of a small test world: it lands on key 1, flies down the
# tunnel into key hole 1, which opens, takes the portal behind it into the obstacle course, and hops
# to the course's portal out, back into the world. The seeded run is recorded headless; the
# recording is replayed in a window and photographed a few frames after each of the four steps,
# each replay fast-forwarded to the frame it photographs. The first picture is also taken from a
# replay drawn from its start: a fast-forward must not change what is seen.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
world="$(dirname "$0")/world_pieces.txt"

"$bin" --headless --autoplay --seed 1 --frames 2000 --world "$world" --data-dir "$scratch/record" \
    --record "$scratch/run.replay" >"$scratch/run.txt" 2>"$scratch/run.err" ||
    { echo "FAIL: the recorded run exited $?"; cat "$scratch/run.err"; exit 1; }

# frame_of TEXT: the frame of the first report line "frame N TEXT".
frame_of() { awk -v what="$1" '$1 == "frame" { $1 = ""; n = $2; $2 = ""; sub(/^ +/, ""); if ($0 == what) { print n; exit } }' "$scratch/run.txt"; }
key=$(frame_of "found key 1")
hole=$(frame_of "opened key hole 1")
enter=$(frame_of "entered a course")
leave=$(frame_of "left the course")
if [ -z "$key" ] || [ -z "$hole" ] || [ -z "$enter" ] || [ -z "$leave" ] ||
    [ "$key" -ge "$hole" ] || [ "$hole" -ge "$enter" ] || [ "$enter" -ge "$leave" ]; then
    echo "FAIL: the run did not find the key, open the hole, enter and leave the course in order"
    cat "$scratch/run.txt"
    exit 1
fi
# Leaving by the portal out (not by dying in the course) carries the run on at distance 4000.
if ! grep -Eq '^(run 1|stopped) score [0-9]+ distance 4[0-9]{3} ' "$scratch/run.txt"; then
    echo "FAIL: the course was not left through its portal"
    cat "$scratch/run.txt"
    exit 1
fi
"$bin" save show --data-dir "$scratch/record" 2>/dev/null | grep -q '<key>true</key>' ||
    { echo "FAIL: key 1 is not in the save"; exit 1; }

# pixels FILE RMIN GMIN BMIN RMAX GMAX BMAX: how many pixels of the whole picture lie in the colour box.
count="$(dirname "$bin")/skyfling_pngcount"
pixels() { "$count" "$1" 0 0 1280 720 "$2" "$3" "$4" "$5" "$6" "$7"; }
# expect LABEL FILE AT-LEAST AT-MOST COLOUR-BOX(6)
expect() {
    local n
    n="$(pixels "$scratch/$2" "$5" "$6" "$7" "$8" "$9" "${10}")"
    if [ "$n" -lt "$3" ] || [ "$n" -gt "$4" ]; then
        echo "FAIL: $1: $n pixels in $2, wanted $3 to $4"
        fail=1
    fi
}

fail=0
# A few frames after the key and the key hole; the camera needs a second to reach the far end of a
# portal.
for step in key:$((key + 8)) hole:$((hole + 8)) enter:$((enter + 120)) leave:$((leave + 120)); do
    name=${step%%:*}
    frame=${step#*:}
    "$bin" --replay "$scratch/run.replay" --world "$world" --data-dir "$scratch/shot-$name" --size 1280x720 --mute \
        --frames "$frame" --fast-forward $((frame - 1)) --screenshot "$scratch/$name.png" \
        >/dev/null 2>"$scratch/shot-$name.err"
    if [ ! -s "$scratch/$name.png" ]; then
        echo "FAIL: no screenshot after the step '$name'"
        cat "$scratch/shot-$name.err"
        fail=1
    fi
done
[ $fail -eq 0 ] || exit 1
"$bin" --replay "$scratch/run.replay" --world "$world" --data-dir "$scratch/shot-drawn" --size 1280x720 --mute \
    --frames $((key + 8)) --screenshot "$scratch/key-drawn.png" >/dev/null 2>"$scratch/shot-drawn.err"
cmp -s "$scratch/key.png" "$scratch/key-drawn.png" ||
    { echo "FAIL: the replay drawn from its start shows another picture than the fast-forwarded one"; exit 1; }

# The key's message in white letters; once the hole is open, the orange ring of the portal into the
# course in view; in the course, the lava that walls it in; back in the world, no lava in sight.
expect "key message" key.png 2000 1000000 230 230 230 255 255 255
expect "portal into the course" hole.png 800 1000000 230 130 20 255 175 80
expect "course lava" enter.png 20000 1000000 230 55 0 255 110 60
expect "no lava after the way out" leave.png 0 0 230 55 0 255 110 60
[ $fail -eq 0 ] || exit 1
echo "screenshots: $scratch/key.png $scratch/hole.png $scratch/enter.png $scratch/leave.png"
