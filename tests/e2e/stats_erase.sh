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

"$bin" --windowed --size 1280x720 --mute --data-dir "$scratch/data" >"$scratch/out.txt" 2>"$scratch/err.txt" &
game=$!
stop() { kill "$game" 2>/dev/null; wait "$game" 2>/dev/null; }
window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game" 2>/dev/null | head -1)
if [ -z "$window" ]; then
    echo "FAIL: no game window"
    stop
    exit 1
fi
# Clicks at the buttons' centres in a 1280x720 window (pixels from the top left): STATS in the
# middle of the lobby's row of entries, ERASE ALL at the bottom right of the statistics card, then
# Erase at the bottom left of the question.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.6
}
sleep 1
click 640 500
click 754 579
if ! cmp -s "$scratch/progress.xml" "$scratch/data/save.pref"; then
    echo "FAIL: the save changed before the erase was confirmed"
    stop
    exit 1
fi
click 476 424
sleep 1
kill -TERM "$game"
wait "$game"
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
