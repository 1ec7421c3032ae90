#!/usr/bin/env bash
# The menus around a run, by pointer clicks and keys in a real window from a fresh data folder:
# the first start (continue refused before a choice; graphics, push, continue); the settings changed control by control, with a
# screenshot; the shop paged with its arrows to each end (screenshot of the last page); a run paused
# with Escape (screenshot of the pause screen), resumed with P, paused
# again and quit to the lobby; Escape in the lobby asks, and QUIT ends the game. Started again, the
# game keeps every choice: the save's settings and the options' switches and volume.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"

# Window pixels from the top left of 1280x720. First start: GRAPHICS, PUSH, CONTINUE on the card.
start_game "$data" 1280x720 "$scratch/settings.png"
click 640 571    # CONTINUE before a graphics choice: refused, it says why
grep -q "startedSaveFile>true" "$data/save.pref" 2>/dev/null && { echo "FAIL: continued with no choice"; fail=1; }
click 535 253    # GRAPHICS
click 745 408    # PUSH
click 640 571    # CONTINUE
expect_saved startedSaveFile true
expect_saved performance false
expect_saved pull false

# Settings (fourth of the lobby's five entries), then every control once.
click $(lobby_entry 4) # SETTINGS
click 839 154    # PERFORMANCE
click 635 221    # PULL
click 753 288    # sensitivity +
click 568 354    # difficulty -
click 585 421    # music switch: off
click 585 488    # sounds switch: off
click 687 421    # music volume -
shot
expect_saved performance true
expect_saved pull true
expect_saved sensitivity 3
expect_saved difficulty 0
expect_option "music=false"
expect_option "sounds=false"
expect_option "musicVolume=0.9"
grep -q "music" "$data/save.pref" && { echo "FAIL: the options leaked into the save text"; fail=1; }

# The shop: it opens on page 0; left once (the NEW hint goes), right three times to the last page,
# and once more against the end. Each move logs its page; the press against the end logs nothing.
start_game "$data" 1280x720 "$scratch/shop.png"
click $(lobby_entry 1) # SHOP
click 61 328     # page left
for _ in 1 2 3 4; do click 1219 328; done   # page right
sleep 1          # the strip glides to the last page
shot
pages="$(grep -x -- '-\?[0-9]' "$scratch/err.txt" | tr '\n' ' ')"
[ "$pages" = "-1 0 1 2 " ] || { echo "FAIL: the shop paged through '$pages', not '-1 0 1 2 '"; fail=1; }
# The last page's dot is lit and the first's is not; the right arrow is dimmed, the left one bright;
# the hint over the left arrow has gone.
read -r r g b _ <<<"$(pixel "$scratch/shop.png" 680 496)"
[ "$r" -gt 200 ] && [ "$b" -gt 200 ] || { echo "FAIL: the last page's dot is not lit ($r $g $b)"; fail=1; }
read -r r g b _ <<<"$(pixel "$scratch/shop.png" 627 496)"
[ "$r" -lt 60 ] || { echo "FAIL: page 0's dot still lit ($r $g $b)"; fail=1; }
read -r r g b _ <<<"$(pixel "$scratch/shop.png" 1219 328)"
[ "$r" -lt 150 ] || { echo "FAIL: the right arrow is not dimmed on the last page ($r $g $b)"; fail=1; }
read -r r g b _ <<<"$(pixel "$scratch/shop.png" 61 328)"
[ "$r" -gt 200 ] || { echo "FAIL: the left arrow is dimmed on the last page ($r $g $b)"; fail=1; }
read -r r g b _ <<<"$(pixel "$scratch/shop.png" 61 250)"
[ "$r" -lt 60 ] || { echo "FAIL: the NEW hint still shows ($r $g $b)"; fail=1; }

# A run: START, fall, pause with Escape and photograph the pause screen.
start_game "$data" 1280x720 "$scratch/pause.png"
click $(lobby_start)
sleep 1.5        # the player falls to the ground
key Escape
shot

# Pause with P, resume with P, pause with Escape, quit to the lobby; Escape there asks; QUIT.
start_game "$data" 1280x720 ""
click $(lobby_start)
key p
key p
key Escape
click 640 460    # QUIT TO LOBBY
key Escape
click 740 423    # QUIT
if ! await_exit; then
    echo "FAIL: QUIT did not end the game"
    kill "$game_pid"
    fail=1
fi
wait "$game_pid"
expect_saved deaths 1

# Started again: no first start, the lobby shows; the settings screen shows the saved switches.
start_game "$data" 1280x720 "$scratch/restart.png"
click $(lobby_entry 4) # SETTINGS
shot
expect_saved performance true
expect_saved sensitivity 3
expect_option "music=false"
expect_option "musicVolume=0.9"
# The sensitivity slider shows four lit bars: the fourth bar is bright blue, the fifth dark.
read -r r g b _ <<<"$(pixel "$scratch/restart.png" 682 288)"
[ "$b" -gt 200 ] && [ "$r" -lt 120 ] || { echo "FAIL: fourth sensitivity bar not lit ($r $g $b)"; fail=1; }
read -r r g b _ <<<"$(pixel "$scratch/restart.png" 704 288)"
[ "$b" -lt 120 ] || { echo "FAIL: fifth sensitivity bar lit ($r $g $b)"; fail=1; }
[ $fail -eq 0 ] || exit 1
echo "screenshots: $scratch/settings.png $scratch/shop.png $scratch/pause.png $scratch/restart.png"
