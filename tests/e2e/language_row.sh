#!/usr/bin/env bash
# The language row in a real window: the locale says nothing, so the game speaks English; SETTINGS,
# LANGUAGE and Deutsch clicked, the choice is kept with the options at once, and the next start of the
# game shows the shop in German without being asked again. The shots are the language screen just
# after the click and that shop.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"
export LANG=C
unset LC_ALL LC_MESSAGES LANGUAGE

seed_save "$data" startedSaveFile=true
start_game "$data" 1280x720 "$scratch/language.png"
click $(lobby_entry 4) # SETTINGS
click 429 554   # LANGUAGE, the first of the last row's three
click 483 320   # Deutsch, the first of the second row of choices
expect_option "language=de"
shot
start_game "$data" 1280x720 "$scratch/shop.png"
click $(lobby_entry 1) # SHOP, now SHOP in German too
shot
expect_option "language=de"
# The shop's title and the money are light on its dark header, as in every language.
lit=$("$(dirname "$bin")/skyfling_pngcount" "$scratch/shop.png" 0 0 1280 120 200 200 200 255 255 255)
[ "${lit:-0}" -gt 200 ] || { echo "FAIL: the shop shows no header ($lit light pixels)"; fail=1; }
exit $fail
