#!/usr/bin/env bash
# The menus by the keyboard alone, in a real window from a fresh data folder: the first start
# answered with the arrows and Enter (performance, push, continue), the settings reached from the
# lobby and the sensitivity raised, Escape back to the lobby, START by Enter, and the paused run's
# card with the focus ring on its second button in the screenshot.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"
keys() {
    local k
    for k in "$@"; do
        key "$k"
    done
}

start_game "$data" 1280x720 "$scratch/pause_keys.png"
# The first arrow shows the ring on GRAPHICS; then PERFORMANCE, PUSH beneath it, CONTINUE.
keys Right Right Return Down Return Down Return
expect_saved startedSaveFile true
expect_saved performance true
expect_saved pull false
# Lobby: focus starts on START; down to STATS in the row under it, right to SETTINGS; in the
# settings, down to the sensitivity row and right to its "+". Back in the lobby, up to START.
keys Down Right Return Down Down Right Return
expect_saved sensitivity 3
keys Escape Up Return
keys Escape Down
shot
[ -s "$scratch/pause_keys.png" ] || { echo "FAIL: no screenshot"; fail=1; }
# The ring is gold round the pause card's SETTINGS button (its left edge, half way up); it breathes
# between 75 % and full strength over the dark card.
read -r r g b _ <<<"$(pixel "$scratch/pause_keys.png" 484 390)"
if [ "${r:-0}" -lt 150 ] || [ "${g:-0}" -lt 110 ] || [ "${b:-255}" -gt 110 ]; then
    echo "FAIL: no focus ring at the pause card's SETTINGS (pixel $r $g $b)"
    fail=1
fi
exit $fail
