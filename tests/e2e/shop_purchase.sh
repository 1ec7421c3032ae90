#!/usr/bin/env bash
# A player with 1000 in money opens the shop from the lobby, chooses Health and buys it, all by
# pointer clicks: the first pip fills, the money drops by the price, and the save holds both at once.
source "$(dirname "${BASH_SOURCE[0]}")/lib/case.sh" "$@"

seed_save "$scratch/data" startedSaveFile=true money=1000
start_game "$scratch/data" 1280x720 "$scratch/shop.png"
click $(lobby_entry 1) # SHOP
click 235 330   # Health, the first tile of the first page
click 1140 659  # BUY
shot

[ "$(saved "$scratch/data" juiceUpgrade)" = "1" ] || { echo "FAIL: health not bought"; fail=1; }
[ "$(saved "$scratch/data" money)" = "950" ] || { echo "FAIL: money is $(saved "$scratch/data" money), not 950"; fail=1; }
# The first pip of Health is filled in gold; the second is still an empty ring (dark inside).
read -r r g b _ <<<"$(pixel "$scratch/shop.png" 161 426)"
if [ "$r" -lt 200 ] || [ "$g" -lt 160 ] || [ "$b" -gt 140 ]; then
    echo "FAIL: first pip not filled (got $r $g $b)"
    fail=1
fi
read -r r g b _ <<<"$(pixel "$scratch/shop.png" 180 426)"
if [ "$r" -gt 120 ]; then
    echo "FAIL: second pip filled (got $r $g $b)"
    fail=1
fi
echo "screenshot: $scratch/shop.png"
exit $fail
