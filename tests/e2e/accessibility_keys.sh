#!/usr/bin/env bash
# The accessibility and keys screens in a real window: reached from the settings, every choice
# clicked and stored under the options key (never in the save text), large text and the
# colour-safe palette photographed; the pause key rebound to F5 with a real key press, F11 given to
# the auto-bounce (which swaps it with fullscreen's Space), and Escape while waiting only cancels.
# Started again, F5 pauses a run and P no longer does.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"

# Window pixels from the top left of 1280x720. First start: GRAPHICS, CONTINUE.
start_game "$data" 1280x720 "$scratch/accessibility.png"
click 535 253    # GRAPHICS
click 640 571    # CONTINUE
click $(lobby_entry 4) # SETTINGS
click 635 555    # ACCESSIBILITY
click 743 264    # shake: REDUCED
click 884 331    # flashing: OFF
click 839 398    # enemy colours: COLOUR-SAFE
click 839 465    # text size: LARGE
shot
expect_option "screenShake=reduced"
expect_option "flashing=off"
expect_option "colourSafeEnemies=true"
expect_option "textSize=large"
grep -q "screenShake\|textSize" "$data/save.pref" && { echo "FAIL: the options leaked into the save text"; fail=1; }
# The chosen shake button is bright, the others dimmed.
read -r r _ _ _ <<<"$(pixel "$scratch/accessibility.png" 743 250)"
read -r dim _ _ _ <<<"$(pixel "$scratch/accessibility.png" 603 250)"
[ "$r" -gt 200 ] && [ "$dim" -lt 150 ] || { echo "FAIL: REDUCED not shown chosen ($r against $dim)"; fail=1; }

# Keys: the screen opens from the settings' card (the settings open anew on their own card).
start_game "$data" 1280x720 "$scratch/keys.png"
click $(lobby_entry 4) # SETTINGS
click 839 555    # KEYS
click 737 341    # pause key: waits
key Escape       # cancels only: the screen stays
click 737 341    # pause key: waits
key F5
click 737 274    # auto-bounce key: waits
key F11          # fullscreen's key: swapped, so fullscreen now has Space
shot
expect_option "keyPause=F5"
expect_option "keyAutoBounce=F11"
expect_option "keyFullscreen=Space"

# Started again: F5 pauses a run (the pause card's RESUME shows), P does not.
start_game "$data" 1280x720 "$scratch/paused.png"
click $(lobby_start)
key p
key F5
shot
read -r r g b _ <<<"$(pixel "$scratch/paused.png" 520 319)"
# RESUME is the green go button in the middle of the pause card.
[ "$g" -gt 150 ] && [ "$r" -lt 150 ] || { echo "FAIL: F5 did not pause the run ($r $g $b at RESUME)"; fail=1; }
[ $fail -eq 0 ] || exit 1
echo "screenshots: $scratch/accessibility.png $scratch/keys.png $scratch/paused.png"
