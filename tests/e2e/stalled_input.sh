#!/usr/bin/env bash
# Input that piles up while the game is stalled (a slow frame on a loaded machine) still counts, tap
# by tap and key by key: the game is stopped, three clicks on the first-start card are sent, and the
# game goes on. Each tap gets its own frames, with a frame between one release and the next press,
# and all three take effect (graphics, push, continue). Then, stopped again, START and the pause key
# twice: the run starts, pauses and resumes, so it plays on with no pause card.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"

first_start() {
    queue_click 535 253 # GRAPHICS
    queue_click 745 408 # PUSH
    queue_click 640 571 # CONTINUE
}
start_and_pause_twice() {
    queue_click $(lobby_start)
    queue_key p
    queue_key p
}

start_game "$data" 1280x720 "$scratch/resumed.png"
stalled first_start
await_input
for field in startedSaveFile=true performance=false pull=false; do
    got="$(saved_soon "$data" "${field%=*}" "${field#*=}")" ||
        { echo "FAIL: after the stall ${field%=*} is '$got', not '${field#*=}'"; fail=1; }
done
# The frames that read the taps: a press and its release in one frame, the next press two frames on
# at the earliest (the frame between shows the game the release).
awk '/^Input, frame [0-9]+: (press|release) / {
        frame = $3 + 0
        if ($4 == "press" && released && frame < last + 2) { bad = 1; print "FAIL: a press in frame " frame " right after a release in frame " last }
        if ($4 == "release") { released = 1; last = frame }
        n++
    }
    END { if (n != 6) { bad = 1; print "FAIL: " n " presses and releases read, not 6" }; exit bad }' FS='[ :]+' \
    "$scratch/err.txt" || { fail=1; grep '^Input' "$scratch/err.txt"; }

stalled start_and_pause_twice
await_input
shot
# Playing: the health bar shows at the top right; not paused: no green RESUME in the middle.
read -r r g b _ <<<"$(pixel "$scratch/resumed.png" 1130 45)"
[ "$g" -gt 60 ] && [ "$g" -gt "$r" ] || { echo "FAIL: no run under way (health bar $r $g $b)"; fail=1; }
read -r r g b _ <<<"$(pixel "$scratch/resumed.png" 520 319)"
[ "$g" -gt 150 ] && [ "$r" -lt 150 ] && { echo "FAIL: the second pause key was lost: the run is paused"; fail=1; }
[ $fail -eq 0 ] || exit 1
echo "screenshot: $scratch/resumed.png"
