#!/usr/bin/env bash
# World layouts that used to hang the game, abort it inside the physics or build a world nobody can
# play, or take the machine down: each now stops the start at once with status 2, as a bad flag does,
# naming the file, the line and the entry. A replay whose frame delta no recording could hold is
# refused the same way.
set -u
bin="$1"
scratch="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
rm -rf "$scratch" && mkdir -p "$scratch"
fail=0

# Runs the game on a file; it must stop within the time limit with status 2 and the message.
expect_refused() {
    local what="$1" message="$2"
    shift 2
    timeout 30 "$bin" --headless --frames 60 --data-dir "$scratch/data" "$@" >/dev/null 2>"$scratch/err"
    local status=$?
    [ "$status" -eq 2 ] || { echo "FAIL: $what: exit status $status, expected 2"; fail=1; }
    grep -qF -- "$message" "$scratch/err" || { echo "FAIL: $what: no \"$message\""; cat "$scratch/err"; fail=1; }
}

n=0
while IFS='|' read -r entry message; do
    n=$((n + 1))
    kind="${entry%% *}"
    sed "s/^$kind .*/$entry/" "$here/../../data/world.txt" >"$scratch/world$n.txt"
    line="$(grep -n "^$kind " "$scratch/world$n.txt" | head -1 | cut -d: -f1)"
    expect_refused "$entry" "world$n.txt:$line: $message" --world "$scratch/world$n.txt"
done <<'ROWS'
ground top=-3 from=-1000 segment=0 thickness=20|ground: segment must be from 1 to 10000, got 0
ground top=-3 from=-1000 segment=1e-30 thickness=20|ground: segment must be from 1 to 10000, got 1e-30
ground top=-3 from=3e38 segment=100 thickness=20|ground: from must be from -1000000 to 1000000, got 3e38
ground top=-3 from=-1000 segment=3e38 thickness=20|ground: segment must be from 1 to 10000, got 3e38
ground top=-3 from=-1000 segment=-100 thickness=20|ground: segment must be from 1 to 10000, got -100
ground top=-3 from=-1000 segment=100 thickness=0|ground: thickness must be from 0.01 to 100000, got 0
ground top=-3e38 from=-1000 segment=100 thickness=20|ground: top must be from -1000000 to 1000000, got -3e38
ground top=-3 from=0x10 segment=100 thickness=20|ground: from must be a number, got "0x10"
ROWS

# Layouts within every limit of a line that would build more than the game can hold: rows of ground
# and lava by turns in a course (each run a piece of its own), arenas of 2,500 enemies each. The start
# stops at the line that passes the bound.
world="$here/../../data/world.txt"
lines=$(wc -l <"$world")
{
    cat "$world"
    for _ in $(seq 25); do echo "courseRow course=ember cells=$(printf 'g~%.0s' $(seq 500))"; done
} >"$scratch/cells.txt"
expect_refused "ground and lava by turns" "cells.txt:$((lines + 20)): courseRow: the world would be built of more than 20000 pieces" \
    --world "$scratch/cells.txt"
{
    cat "$world"
    for x in 30000 31000 32000; do echo "arena x=$x y=100 enemies=GoldenEnemy rows=50 columns=50 spacing=3"; done
} >"$scratch/arenas.txt"
expect_refused "arenas of 2,500" "arenas.txt:$((lines + 2)): arena: the world would hold more than 5000 bodies" \
    --world "$scratch/arenas.txt"

# A layout that is no file at all: a pipe nobody writes to, a process substitution, an endless
# device, also behind a link.
mkfifo "$scratch/pipe.txt"
expect_refused "a pipe" "not a regular file (a pipe)" --world "$scratch/pipe.txt"
expect_refused "a process substitution" "not a regular file (a pipe)" --world <(cat "$world")
expect_refused "/dev/zero" "not a regular file (a device)" --world /dev/zero
ln -s /dev/zero "$scratch/zero.txt"
expect_refused "a link to /dev/zero" "not a regular file (a device)" --world "$scratch/zero.txt"

# What a person may give as a layout and the game takes: a link to one, one an editor saved with a
# byte-order mark and Windows line ends.
ln -s "$world" "$scratch/linked.txt"
printf '\xEF\xBB\xBF' >"$scratch/marked.txt"
sed 's/$/\r/' "$world" >>"$scratch/marked.txt"
for layout in linked.txt marked.txt; do
    timeout 30 "$bin" --headless --frames 60 --data-dir "$scratch/data" --world "$scratch/$layout" \
        >/dev/null 2>"$scratch/err" || { echo "FAIL: $layout: exit status $?"; tail -n 3 "$scratch/err"; fail=1; }
done

# Replays: a recorded session whose frame delta is not a number, endless, negative or over 1 s.
"$bin" --headless --autoplay --frames 30 --seed 3 --data-dir "$scratch/rec" --record "$scratch/good.replay" \
    >/dev/null 2>&1 || { echo "FAIL: recording"; fail=1; }
for delta in nan inf -0x1p-6 0x1.8p+0; do
    # The fourth line is the second frame.
    sed "4s/^[^ ]*/$delta/" "$scratch/good.replay" >"$scratch/bad.replay"
    expect_refused "replay delta $delta" "bad.replay:4: bad frame \"$delta " --replay "$scratch/bad.replay"
done
exit $fail
