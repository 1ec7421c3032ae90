#!/usr/bin/env bash
# A window made another size lays its screens out anew, and a click sent right after the new size
# lands where the player sees the buttons. The game is stopped, its window turned from 1280x720 to a
# portrait 720x1000 and SETTINGS clicked where it now is (in the landscape layout that spot is on
# the ground, clear of every button); let go, the game opens the settings, where PERFORMANCE takes
# the next click. The screenshot is 720x1000.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"

turn_portrait() {
    xdotool windowsize "$window" 720 1000
    queue_click $(lobby_entry 4 720 1000) # SETTINGS in portrait; nothing in landscape
}

start_game "$data" 1280x720 "$scratch/portrait.png"
click 535 253 # GRAPHICS
click 745 408 # PUSH
click 640 571 # CONTINUE
expect_saved performance false
stalled turn_portrait
await_input
grep -q '^Input, frame [0-9]*: size 720x1000$' "$scratch/err.txt" || { echo "FAIL: no new size logged"; fail=1; }
click 559 294 # PERFORMANCE, on the settings card
expect_saved performance true
shot
pixel "$scratch/portrait.png" 719 999 >/dev/null 2>&1 &&
    ! pixel "$scratch/portrait.png" 720 999 >/dev/null 2>&1 &&
    ! pixel "$scratch/portrait.png" 719 1000 >/dev/null 2>&1 ||
    { echo "FAIL: the screenshot is not 720x1000"; fail=1; }
[ $fail -eq 0 ] || exit 1
echo "screenshot: $scratch/portrait.png"
