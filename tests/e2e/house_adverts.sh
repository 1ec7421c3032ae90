#!/usr/bin/env bash
# Our own adverts in a real window. The bot plays until it has died seven times: the full-screen
# card then shows with its countdown, photographed and checked at known pixels, and the game closed
# under it keeps the save exactly as the seven runs left it. Then a person dies once more and clicks
# the summary's reward button with the pointer: the fifteen-second card runs to its end, and the
# save has gained exactly one level with its money. Meanwhile, each on a virtual display of its own
# (a pointer of its own), the rewarded card at the other window sizes, each photographed once it
# shows and closed there: nothing is granted; and a person in a hurry, who presses START while each
# run's summary still counts: the seventh START brings the full-screen card, and past its five
# seconds a click on SKIP ends it at once.
set -u
bin="$1"
scratch="$2"
# "sizes": only the rewarded card at the other window sizes; "quick": only the quick restarts (each
# run by the whole case on a display of its own).
part="${3:-all}"
rm -rf "$scratch" && mkdir -p "$scratch"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
count="$(dirname "$bin")/skyfling_pngcount"
source "$here/lib/pointer.sh"
fail=0

# The bot's world: the plain world with a lava sea from 10 units out and a lava roof 3 units above
# the start, so a run ends within a hop or two, most with a little XP. The person's world:
# lava right under the start, so a run ends as the player lands.
sed 's/^lava .*/lava            x=1010 y=-3.5 width=2000 height=2\nlava            x=45 y=4 width=110 height=2/' \
    "$here/plain_world.txt" >"$scratch/bot.txt"
sed 's/^lava .*/&\nlava            x=0 y=-3 width=60 height=2/' "$here/plain_world.txt" >"$scratch/person.txt"
# The hurried person's world: a lava sea from 12 units out, where a fling lands with a few XP, so
# that the summary has counting to do.
sed 's/^lava .*/lava            x=1012 y=-3.5 width=2000 height=2/' "$here/plain_world.txt" >"$scratch/fling.txt"

# Waits up to $2 seconds for a line of the game's log in data folder $1 that matches $3.
wait_for_log() {
    local i
    for i in $(seq $(($2 * 10))); do
        grep -q "$3" "$1/skyfling.log" 2>/dev/null && return 0
        kill -0 "$game_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
# Waits until the save in data folder $1 counts at least $2 deaths (the summary then opens, its
# offer with it), and a little longer for the card to grow in.
wait_for_death() {
    local i
    for i in $(seq 300); do
        [ "$(field "$1" deaths)" -ge "$2" ] 2>/dev/null && { sleep 0.6; return 0; }
        sleep 0.1
    done
    return 1
}
# The value of a field of the save as the game would load it.
field() {
    "$bin" save show --data-dir "$1" | sed -n "s|.*<$2>\(.*\)</$2>.*|\1|p" | head -1
}
# How many pixels of PNG $1 inside x0 y0 x1 y1 lie in the colour box rmin gmin bmin rmax gmax bmax.
pixels() {
    "$count" "$@"
}
# Geometry in window pixels of a WxH window: one reference pixel is min(w, h) / 720.
unit() {
    awk -v w="$1" -v h="$2" 'BEGIN { printf "%.4f", (w < h ? w : h) / 720 }'
}
# At least $2 pixels of the picture in $shot lie in the rectangle and colour box that follow.
expect_pixels() { # what min x0 y0 x1 y1 rmin gmin bmin rmax gmax bmax
    local what="$1" min="$2" n
    shift 2
    n=$(pixels "$shot" "$@")
    if [ "$n" -lt "$min" ]; then
        echo "FAIL: $what: $n pixels in $*, wanted at least $min"
        fail=1
    fi
}

# The full-screen card in $shot of a 1280x720 window, 640 x 432 reference pixels in the middle of
# the veiled screen: its fill left of its film's stage, the stage's night sky with the enemies of the
# film on it, the one control in its top-right corner still at half strength (its countdown to SKIP
# running), and the veil dark outside it.
expect_card() {
    local cx=640 cy=360
    expect_pixels "card fill" 700 $((cx - 315)) $((cy - 20)) $((cx - 285)) $((cy + 20)) 15 18 38 32 36 62
    expect_pixels "film's stage" 5000 $((cx - 270)) $((cy - 70)) $((cx + 270)) $((cy - 46)) 10 14 38 22 26 56
    expect_pixels "film's enemies" 1500 $((cx - 270)) $((cy - 60)) $((cx + 270)) $((cy + 90)) 220 60 60 255 110 110
    expect_pixels "skip control, not yet" 3000 $((cx + 48)) $((cy - 195)) $((cx + 298)) $((cy - 139)) 40 48 70 60 72 100
    expect_pixels "dark veil" 1500 0 $((cy - 20)) 40 $((cy + 20)) 0 0 0 24 24 40
    echo "screenshot: $shot"
}
# The card's one control, in its top-right corner, for a window of $1 x $2.
control_xy() { # w h
    awk -v w="$1" -v h="$2" 'BEGIN {
        u = (w < h ? w : h) / 720
        printf "%d %d\n", w / 2 + (320 - 3 * 7.2 - 125) * u, h / 2 - (216 - 3 * 7.2 - 28) * u
    }'
}

# The summary offers the reward at its card's bottom right (a 300 x 64 button, 4 and 3 spacing
# units in from the corner of the 640 x 450 card that sits 6 reference pixels below the middle).
reward_xy() { # w h
    awk -v w="$1" -v h="$2" 'BEGIN {
        u = (w < h ? w : h) / 720
        printf "%d %d\n", w / 2 + (320 - 4 * 7.2 - 150) * u, h / 2 + (6 + 225 - 3 * 7.2 - 32) * u
    }'
}

# --- The rewarded card at the other sizes, closed once it shows ------------------------------------
# From a save one level up (as a reward leaves it), each size dies once in the person's world and
# clicks the summary's reward button; the picture is taken once the card has started, and the game
# closed under it.
other_sizes() {
    local size w h dir rx ry deaths u x0 y0 x1 y1
    seed_save "$scratch/seeded" startedSaveFile=true xp=333 money=800 deaths=8
    for size in 720x1280 1920x1080 800x600 2560x1080; do
        w=${size%x*}
        h=${size#*x}
        dir="$scratch/data-$size"
        cp -r "$scratch/seeded" "$dir"
        rm -f "$dir/skyfling.log"
        start_game "$dir" "$size" "$scratch/rewarded-$size.png" --world "$scratch/person.txt"
        deaths=$(field "$dir" deaths)
        click $(lobby_start)
        wait_for_death "$dir" $((deaths + 1)) || { echo "FAIL ($size): the run started with START did not end in the lava"; fail=1; }
        "$bin" save show --data-dir "$dir" >"$scratch/before-$size.xml"
        read -r rx ry < <(reward_xy "$w" "$h")
        click "$rx" "$ry"
        # The card opens with the frame after the show starts: a few frames more, and it is drawn.
        wait_for_log "$dir" 20 "Started showing ad OK!" && sleep 0.5
        shot
        if [ "$(grep -c '^Showing rewarded video now$' "$dir/skyfling.log")" -ne 1 ]; then
            echo "FAIL ($size): the click at $rx,$ry did not take the reward offer"
            fail=1
        fi
        "$bin" save show --data-dir "$dir" | cmp -s - "$scratch/before-$size.xml" ||
            { echo "FAIL ($size): closing the game during the rewarded card changed the save"; fail=1; }
        # The one countdown, the reward's, in yellow under the film.
        u=$(unit "$w" "$h")
        read -r x0 y0 x1 y1 < <(awk -v w="$w" -v h="$h" -v u="$u" 'BEGIN {
            printf "%d %d %d %d\n", w / 2 - 200 * u, h / 2 + 160 * u, w / 2 + 200 * u, h / 2 + 196 * u }')
        shot="$scratch/rewarded-$size.png"
        expect_pixels "countdown ($size)" 100 "$x0" "$y0" "$x1" "$y1" 200 200 0 255 255 150
        echo "screenshot: $shot"
    done
}

# --- Quick restarts: the card comes with START -----------------------------------------------------
# A person flings into the lava and presses START as soon as the save counts the death, while the
# summary still counts the run: six STARTs begin the next run at once, and the seventh brings the
# full-screen card first, photographed two seconds in.
quick_restarts() {
    local dir="$scratch/data" death flings start=lobby_start
    seed_save "$dir" startedSaveFile=true
    start_game "$dir" 1280x720 "$scratch/quick-advert.png" --world "$scratch/fling.txt"
    for death in 1 2 3 4 5 6 7; do
        # START: in the lobby, then at the foot of each summary.
        click $($start)
        start=summary_start
        sleep 1.5 # the fall to the ground
        # A fling that falls short leaves the player on the ground; another follows until one ends
        # the run.
        for flings in $(seq 5); do
            drag 640 360 560 400
            wait_for_saved_deaths "$dir" "$death" && break
        done
        if [ "$(saved "$dir" deaths)" != "$death" ]; then
            echo "FAIL: run $death did not end in the lava after 5 flings"
            kill "$game_pid" 2>/dev/null
            fail=1
            return
        fi
        if [ "$(grep -c '^Showing AD video$' "$dir/skyfling.log")" -ne 0 ]; then
            echo "FAIL: an advert came over the summary's counting after death $death"
            fail=1
        fi
    done
    click $(summary_start) # START, about a second after the seventh death
    if ! wait_for_log "$dir" 20 "Started showing ad OK!"; then
        echo "FAIL: START after the seventh death brought no full-screen advert"
        kill "$game_pid" 2>/dev/null
        cat "$dir/skyfling.log"
        fail=1
        return
    fi
    # Past its five seconds SKIP is taken by the pointer's click at once: the card's end is in the
    # log within a few frames of the game acting on the click, and the summary is back.
    sleep 5.5
    local sx sy
    read -r sx sy < <(control_xy 1280 720)
    click "$sx" "$sy"
    if ! wait_for_log "$dir" 1 '^Completed showing ad ok: SKIPPED$'; then
        echo "FAIL: a click on SKIP at $sx,$sy did not end the card at once"
        fail=1
    fi
    shot
    echo "screenshot: $scratch/quick-advert.png (after SKIP)"
}
# Waits up to eight seconds (a fling may bounce off enemies up into the sky first) until the store
# in data folder $1 holds $2 deaths.
wait_for_saved_deaths() {
    local i
    for i in $(seq 80); do
        [ "$(saved "$1" deaths)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

case "$part" in
sizes) other_sizes; exit $fail ;;
quick) quick_restarts; exit $fail ;;
esac
# Every window size must fit on the screen for the pointer to reach all of it: the tallest is 1280
# and the widest 2560 pixels, so the other sizes run on a virtual display of their own that large,
# and the quick restarts on another, while this one shows the seven runs and the card watched to
# the end. Their reports join ours at the end, whichever way this one ends.
OWN_DISPLAY_SCREEN=2560x1440x24 "$here/../../scripts/own-display" bash "${BASH_SOURCE[0]}" "$bin" "$scratch/sizes" sizes \
    >"$scratch/sizes.txt" 2>&1 &
sizes_pid=$!
"$here/../../scripts/own-display" bash "${BASH_SOURCE[0]}" "$bin" "$scratch/quick" quick >"$scratch/quick.txt" 2>&1 &
quick_pid=$!
join_parts() {
    local status=$?
    wait "$sizes_pid" || status=1
    wait "$quick_pid" || status=1
    cat "$scratch/sizes.txt" "$scratch/quick.txt"
    exit $status
}
trap join_parts EXIT

# --- Seven deaths and the full-screen card --------------------------------------------------------
data="$scratch/data"
"$bin" --data-dir "$data" --size 1280x720 --mute --autoplay --seed 1 --world "$scratch/bot.txt" \
    --screenshot "$scratch/advert.png" --screenshot-on-signal >"$scratch/bot-runs.txt" 2>"$scratch/bot-err.txt" &
game_pid=$!
if ! wait_for_log "$data" 400 "Started showing ad OK!"; then
    echo "FAIL: no full-screen advert within 400 seconds of play"
    cat "$scratch/bot-runs.txt" "$data/skyfling.log"
    kill "$game_pid" 2>/dev/null
    exit 1
fi
runs=$(grep -c '^run ' "$scratch/bot-runs.txt")
if [ "$runs" -ne 7 ]; then
    echo "FAIL: the full-screen advert came after $runs deaths, not 7"
    fail=1
fi
# Two seconds into its ten: the countdown reads 8 s or 7 s, and it cannot be skipped yet.
sleep 2
kill -USR1 "$game_pid"
wait "$game_pid" || { echo "FAIL: the game closed under the advert did not end cleanly"; cat "$scratch/bot-err.txt"; exit 1; }
if [ "$(grep -c '^Showing AD video$' "$data/skyfling.log")" -ne 1 ] ||
    grep -q 'Completed showing ad ok' "$data/skyfling.log"; then
    echo "FAIL: the log should show one full-screen advert, still on screen when the game closed"
    cat "$data/skyfling.log"
    fail=1
fi

shot="$scratch/advert.png"
expect_card

# Closed under the card, the save is what the seven runs made of it: their XP added up, the money
# of the last run's line, seven deaths.
# run N score S distance D kills K xp X level L money M death CAUSE
want_xp=$(awk '/^run / { s += $10 } END { print s }' "$scratch/bot-runs.txt")
want_money=$(awk '/^run / { m = $14 } END { print m }' "$scratch/bot-runs.txt")
for pair in "xp $want_xp" "money $want_money" "deaths 7"; do
    set -- $pair
    got=$(field "$data" "$1")
    if [ "$got" != "$2" ]; then
        echo "FAIL: after closing under the advert the save's $1 is '$got', not $2"
        fail=1
    fi
done

# --- The rewarded card, watched to the end ---------------------------------------------------------
# The first thresholds and level moneys of the level curve.
threshold() { echo $((${1} == 1 ? 332 : ${1} == 2 ? 699 : ${1} == 3 ? 1105 : ${1} == 4 ? 1554 : 2051)); }
level_money() { echo $((${1} == 2 ? 321 : ${1} == 3 ? 571 : ${1} == 4 ? 881 : ${1} == 5 ? 1251 : 1765)); }
# The summary's level of an XP total: the first threshold at or above it. The save's counts a
# threshold as the start of the next level.
panel_level() {
    local k
    for k in 1 2 3 4 5; do [ "$1" -le "$(threshold $k)" ] && { echo $k; return; }; done
    echo 6
}
save_level() {
    local k n=1
    for k in 1 2 3 4 5; do [ "$1" -ge "$(threshold $k)" ] && n=$((n + 1)); done
    echo $n
}

xp0=$(field "$data" xp)
money0=$(field "$data" money)
level0=$(panel_level "$xp0")
start_game "$data" 1280x720 "$scratch/after-reward.png" --world "$scratch/person.txt"
deaths=$(field "$data" deaths)
click $(lobby_start)
wait_for_death "$data" $((deaths + 1)) || { echo "FAIL: the run started with START did not end in the lava"; fail=1; }
read -r rx ry < <(reward_xy 1280 720)
before="$scratch/before-reward.xml"
"$bin" save show --data-dir "$data" >"$before"
click "$rx" "$ry"
if ! wait_for_log "$data" 20 '^Showing rewarded video now$'; then
    echo "FAIL: the click at $rx,$ry did not take the reward offer"
    kill "$game_pid" 2>/dev/null
    cat "$data/skyfling.log"
    exit 1
fi
# Halfway, nothing is granted yet; the card ends by itself after fifteen seconds.
sleep 7
"$bin" save show --data-dir "$data" | cmp -s - "$before" || { echo "FAIL: the save changed while the card was up"; fail=1; }
if ! wait_for_log "$data" 60 "Completed showing ad ok: COMPLETED"; then
    echo "FAIL: the rewarded card did not run to its end"
    fail=1
fi
sleep 1
shot
xp1=$(field "$data" xp)
money1=$(field "$data" money)
want_xp=$(($(threshold "$level0") + 1))
want_money=$((money0 + 2 * $(level_money $((level0 + 1)))))
if [ "$xp1" != "$want_xp" ] || [ "$money1" != "$want_money" ] ||
    [ "$(save_level "$xp1")" -ne $(($(save_level "$xp0") + 1)) ]; then
    echo "FAIL: the reward took $xp0 XP and $money0 money to $xp1 and $money1; one level is $want_xp and $want_money"
    fail=1
fi
echo "reward: $xp0 XP (level $(save_level "$xp0")) to $xp1 XP (level $(save_level "$xp1")), money $money0 to $money1"
echo "screenshot: $scratch/after-reward.png"
exit $fail
