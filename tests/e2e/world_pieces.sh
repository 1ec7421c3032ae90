#!/usr/bin/env bash
# The bot plays through the world pieces of a small test world: it lands on key 1, flies down the
# tunnel into key hole 1, which opens, takes the portal behind it into the obstacle course, and hops
# to the course's portal out, back into the world. The seeded run is recorded headless; the
# recording is replayed in a window and photographed a few frames after each of the four steps.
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

# probe FILE X Y: the pixel's red, green and blue (origin at the top-left corner).
probe() { "$bin" --probe-png "$1" "$2" "$3"; }
# count_like FILE TEST: how many points of a coarse grid over the picture pass a test on r, g, b.
count_like() {
    local file=$1 test=$2 n=0 x y r g b
    for y in $(seq 40 80 680); do
        for x in $(seq 40 80 1240); do
            read -r r g b _ <<<"$(probe "$file" "$x" "$y")"
            if eval "$test"; then n=$((n + 1)); fi
        done
    done
    echo $n
}
lava='[ "$r" -gt 200 ] && [ "$g" -gt 50 ] && [ "$g" -lt 130 ] && [ "$b" -lt 60 ]'
gold='[ "$r" -gt 180 ] && [ "$g" -gt 140 ] && [ "$b" -lt 90 ]'

fail=0
for step in key:$key hole:$hole enter:$enter leave:$leave; do
    name=${step%%:*}
    frame=$((${step#*:} + 8))
    "$bin" --replay "$scratch/run.replay" --world "$world" --data-dir "$scratch/shot-$name" --size 1280x720 --mute \
        --frames "$frame" --screenshot "$scratch/$name.png" >/dev/null 2>"$scratch/shot-$name.err"
    if [ ! -s "$scratch/$name.png" ]; then
        echo "FAIL: no screenshot after the step '$name'"
        cat "$scratch/shot-$name.err"
        fail=1
    fi
done
[ $fail -eq 0 ] || exit 1

# The closed key hole is a gold wall in view before it opens; gone from the picture after.
[ "$(count_like "$scratch/key.png" "$gold")" -ge 2 ] || { echo "FAIL: no gold key hole in view at the start"; fail=1; }
[ "$(count_like "$scratch/hole.png" "$gold")" -eq 0 ] || { echo "FAIL: the key hole is still in view once open"; fail=1; }
# In the course the lava that walls it in fills much of the picture; back in the world there is none.
[ "$(count_like "$scratch/enter.png" "$lava")" -ge 8 ] || { echo "FAIL: no course lava in view"; fail=1; }
[ "$(count_like "$scratch/leave.png" "$lava")" -eq 0 ] || { echo "FAIL: still in the course after its portal"; fail=1; }
[ $fail -eq 0 ] || exit 1
echo "screenshots: $scratch/key.png $scratch/hole.png $scratch/enter.png $scratch/leave.png"
