#!/usr/bin/env bash
# A player who owns the triangle opens customisation from the lobby, chooses purple and the triangle,
# goes back, starts a run and flings: the screenshot in flight shows the new look. Restarting the
# game reads the choice back from the save: the lobby shows the purple triangle.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"

seed_save "$scratch/data" startedSaveFile=true triangle=true
start_game "$scratch/data" 1280x720 "$scratch/flight.png"
click $(lobby_entry 2) # CUSTOMIZE
click 917 190   # the purple colour
click 807 342   # the triangle
click 104 57    # BACK
click $(lobby_start)
sleep 2.5       # fall to the ground
drag 640 360 580 420
shot

[ "$(saved "$scratch/data" currentShape)" = "triangle" ] || { echo "FAIL: shape not saved"; fail=1; }
[ "$(saved "$scratch/data" currentShapeInt)" = "2" ] || { echo "FAIL: shape index not saved"; fail=1; }
[ "$(saved "$scratch/data" r)" = "0.9765" ] || { echo "FAIL: colour not saved ($(saved "$scratch/data" r))"; fail=1; }
# In flight, above the ground strip, the player shows in purple (no enemy kind is that colour).
count="$(dirname "$bin")/skyfling_pngcount"
purple=$("$count" "$scratch/flight.png" 0 0 1280 530 220 120 220 255 175 255)
if [ "$purple" -lt 40 ]; then
    echo "FAIL: no purple player in flight ($purple pixels)"
    fail=1
fi
echo "screenshot in flight: $scratch/flight.png"

# A restarted game shows the saved look on the lobby's player, standing on the ground under the row
# of entries.
"$bin" --data-dir "$scratch/data" --size 1280x720 --mute --screenshot "$scratch/restart.png" --frames 120 \
    >"$scratch/out2.txt" 2>"$scratch/err2.txt" || { echo "FAIL: restart"; cat "$scratch/err2.txt"; exit 1; }
read -r r g b _ <<<"$(pixel "$scratch/restart.png" 640 638)"
if [ "$r" -lt 200 ] || [ "$g" -gt 190 ] || [ "$g" -lt 100 ] || [ "$b" -lt 200 ]; then
    echo "FAIL: no purple player in the lobby after the restart (got $r $g $b)"
    fail=1
fi
# Halfway up, the triangle is narrow: the ball's left edge would be drawn here, the triangle's is not.
read -r r g b _ <<<"$(pixel "$scratch/restart.png" 615 632)"
if [ "$r" -gt 200 ] && [ "$b" -gt 200 ]; then
    echo "FAIL: the lobby's player is not the triangle (got $r $g $b beside its middle)"
    fail=1
fi
echo "screenshot after restart: $scratch/restart.png"
exit $fail
