#!/usr/bin/env bash
# A locked shape pressed in a real window: the customisation screen opened from the lobby by a click,
# the cube (not bought) clicked; the ball stays worn and saved, the screen says where the cube comes
# from, and the screenshot shows the answer under the rows.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"

seed_save "$data" startedSaveFile=true
start_game "$data" 1280x720 "$scratch/locked.png"
click $(lobby_entry 2) # CUSTOMIZE
click 697 342   # the cube, locked
shot
expect_saved currentShape ball
# The answer is light text on the dark strip at the foot of the screen, where nothing was before.
lit=$("$(dirname "$bin")/skyfling_pngcount" "$scratch/locked.png" 480 655 800 695 150 150 150 255 255 255)
[ "${lit:-0}" -gt 100 ] || { echo "FAIL: no answer under the rows ($lit light pixels)"; fail=1; }
exit $fail
