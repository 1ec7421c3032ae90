#!/usr/bin/env bash
# A player with progress opens the statistics from the lobby, asks to erase everything and confirms,
# all by pointer clicks in a real window. The game starts again from a new record, stored at once;
# started once more, it still holds exactly the default record.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch/empty" "$scratch/data"

"$bin" save show --data-dir "$scratch/empty" >"$scratch/default.xml" 2>/dev/null
sed 's|<money>0</money>|<money>5000</money>|; s|<xp>0</xp>|<xp>2000</xp>|; s|<deaths>0</deaths>|<deaths>9</deaths>|;
     s|<startedSaveFile>false</startedSaveFile>|<startedSaveFile>true</startedSaveFile>|' \
    "$scratch/default.xml" >"$scratch/progress.xml"
cp "$scratch/progress.xml" "$scratch/data/save.pref"
if cmp -s "$scratch/default.xml" "$scratch/progress.xml"; then
    echo "FAIL: the progress to erase was not written"
    exit 1
fi

source "$(dirname "${BASH_SOURCE[0]}")/lib/pointer.sh"
start_game "$scratch/data" 1280x720 "" --windowed
stop() { kill "$game_pid" 2>/dev/null; wait "$game_pid" 2>/dev/null; }
# Clicks at the buttons' centres in a 1280x720 window (pixels from the top left): STATS in the
# middle of the lobby's row of entries, ERASE ALL at the bottom right of the statistics card, then
# Erase at the bottom left of the question. Each click returns once the game has acted on it.
click $(lobby_entry 3)
click 754 579
if ! cmp -s "$scratch/progress.xml" "$scratch/data/save.pref" ||
    grep -q 'Creating new save file' "$scratch/data/skyfling.log"; then
    echo "FAIL: the save changed before the erase was confirmed"
    stop
    exit 1
fi
click 476 424
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
if [ $status -ne 0 ]; then
    echo "FAIL: the game ended with status $status"
    cat "$scratch/err.txt"
    exit 1
fi
if ! cmp -s "$scratch/default.xml" "$scratch/data/save.pref"; then
    echo "FAIL: after the erase the store does not hold the default record"
    diff "$scratch/default.xml" "$scratch/data/save.pref" | head -20
    exit 1
fi
if [ "$(grep -c 'Creating new save file' "$scratch/data/skyfling.log")" -ne 1 ]; then
    echo "FAIL: the erase did not start a new record"
    cat "$scratch/data/skyfling.log"
    exit 1
fi

# Started again, the game loads that record and keeps it as it is.
"$bin" --headless --frames 30 --data-dir "$scratch/data" >/dev/null 2>&1
if ! cmp -s "$scratch/default.xml" "$scratch/data/save.pref"; then
    echo "FAIL: after a restart the save is not the default record"
    exit 1
fi
echo "erased by clicks; the restarted game holds the default record"
