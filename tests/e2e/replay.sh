#!/usr/bin/env bash
# A recorded bot session played back from the same starting save gives the same runs, the same
# final state and the same save text. A portrait recording replays the same without --size (the
# replay opens at the size it was recorded at); asked for another size, it says so. A fullscreen
# recording is marked with the display's size and replays the same.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch/a" "$scratch/b"
fail=0

"$bin" --headless --autoplay --seed 11 --frames 12000 --data-dir "$scratch/a" --record "$scratch/run.replay" \
    >"$scratch/a.txt" 2>"$scratch/a.err" || { echo "FAIL: recording exited $?"; cat "$scratch/a.err"; exit 1; }
"$bin" --headless --replay "$scratch/run.replay" --data-dir "$scratch/b" >"$scratch/b.txt" 2>"$scratch/b.err" ||
    { echo "FAIL: replay exited $?"; cat "$scratch/b.err"; exit 1; }

grep -q '^stopped ' "$scratch/a.txt" || { echo "FAIL: no final line"; fail=1; }
if ! diff "$scratch/a.txt" "$scratch/b.txt"; then
    echo "FAIL: the replay's runs differ from the recording's"
    fail=1
fi
"$bin" save show --data-dir "$scratch/a" >"$scratch/a.save" 2>/dev/null
"$bin" save show --data-dir "$scratch/b" >"$scratch/b.save" 2>/dev/null
cmp -s "$scratch/a.save" "$scratch/b.save" || { echo "FAIL: the saves differ"; diff "$scratch/a.save" "$scratch/b.save"; fail=1; }

mkdir -p "$scratch/p" "$scratch/q" "$scratch/r"
"$bin" --headless --autoplay --seed 5 --frames 3000 --size 720x1280 --data-dir "$scratch/p" --record "$scratch/tall.replay" \
    >"$scratch/p.txt" 2>"$scratch/p.err" || { echo "FAIL: portrait recording exited $?"; cat "$scratch/p.err"; exit 1; }
"$bin" --headless --replay "$scratch/tall.replay" --data-dir "$scratch/q" >"$scratch/q.txt" 2>"$scratch/q.err"
grep -q '^stopped ' "$scratch/p.txt" || { echo "FAIL: no final line of the portrait run"; fail=1; }
diff "$scratch/p.txt" "$scratch/q.txt" >/dev/null || { echo "FAIL: the portrait replay took another course"; fail=1; }
"$bin" --headless --replay "$scratch/tall.replay" --size 1280x720 --data-dir "$scratch/r" >/dev/null 2>"$scratch/r.err"
grep -q "recorded in a 720x1280 window; at 1280x720" "$scratch/r.err" ||
    { echo "FAIL: no word that the replay was recorded at another size"; cat "$scratch/r.err"; fail=1; }

# A fullscreen window records the size it covers, the display's, not the size asked for, and its
# replay opens at that size and takes the same course.
mkdir -p "$scratch/f" "$scratch/g"
"$bin" --fullscreen --size 800x600 --mute --autoplay --seed 5 --frames 900 --data-dir "$scratch/f" \
    --record "$scratch/full.replay" >"$scratch/f.txt" 2>"$scratch/f.err" ||
    { echo "FAIL: fullscreen recording exited $?"; cat "$scratch/f.err"; exit 1; }
display="$(xdotool getdisplaygeometry)"
grep -qx "size $display" "$scratch/full.replay" ||
    { echo "FAIL: the fullscreen replay is not marked $display"; head -3 "$scratch/full.replay"; fail=1; }
"$bin" --headless --replay "$scratch/full.replay" --data-dir "$scratch/g" >"$scratch/g.txt" 2>"$scratch/g.err"
diff "$scratch/f.txt" "$scratch/g.txt" >/dev/null || { echo "FAIL: the fullscreen replay took another course"; fail=1; }

# A recording the disk cannot take: nothing at all (refused before the game starts), or no more once
# a few kilobytes are in (said once, the game plays on to its end, and the file keeps every whole
# frame and replays). Either way the game exits with status 1.
"$bin" --headless --autoplay --frames 60 --data-dir "$scratch/full" --record /dev/full >/dev/null 2>"$scratch/full.err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: recording to /dev/full exited $status, expected 1"; fail=1; }
grep -q "Cannot write the replay file.*No space left on device" "$scratch/full.err" ||
    { echo "FAIL: no word that /dev/full takes nothing"; tail -n 5 "$scratch/full.err"; fail=1; }
# The messages go through a pipe, so that the size limit is not also the limit of their file.
(ulimit -f 16 && "$bin" --headless --autoplay --frames 3000 --seed 2 --data-dir "$scratch/filling" \
    --record "$scratch/filling.replay" 2>&1 >"$scratch/filling.txt") | cat >"$scratch/filling.err"
status=${PIPESTATUS[0]}
[ "$status" -eq 1 ] || { echo "FAIL: a recording the disk stopped exited $status, expected 1"; fail=1; }
[ "$(grep -c "filling.replay stopped after [0-9]* frames: File too large; the game plays on" "$scratch/filling.err")" -eq 1 ] ||
    { echo "FAIL: the stopped recording is not said once"; grep -i replay "$scratch/filling.err"; fail=1; }
grep -q '^stopped ' "$scratch/filling.txt" || { echo "FAIL: the game did not play on to its end"; fail=1; }
[ "$(tail -c 1 "$scratch/filling.replay" | od -An -c | tr -d ' ')" = '\n' ] ||
    { echo "FAIL: the stopped recording ends inside a line"; fail=1; }
"$bin" --headless --replay "$scratch/filling.replay" --data-dir "$scratch/filled" >/dev/null 2>"$scratch/filled.err" ||
    { echo "FAIL: the stopped recording does not replay"; tail -n 3 "$scratch/filled.err"; fail=1; }

# What is no recording is refused at once with status 2: an endless device, a pipe (a process
# substitution is one: a replay is read twice, checked whole and then played); a link to a
# recording plays it.
# A recording an editor saved with Windows line ends plays the same runs.
sed 's/$/\r/' "$scratch/run.replay" >"$scratch/crlf.replay"
"$bin" --headless --replay "$scratch/crlf.replay" --data-dir "$scratch/w" >"$scratch/w.txt" 2>"$scratch/w.err" ||
    { echo "FAIL: a replay with Windows line ends exited $?"; tail -n 3 "$scratch/w.err"; fail=1; }
diff "$scratch/a.txt" "$scratch/w.txt" >/dev/null || { echo "FAIL: the replay with Windows line ends took another course"; fail=1; }

# A recording whose game was killed while it wrote a frame: every whole frame plays, and the game
# says which line was cut and how many frames it kept.
frames=$(($(wc -l <"$scratch/run.replay") - 3))
head -c -20 "$scratch/run.replay" >"$scratch/cut.replay"
"$bin" --headless --replay "$scratch/cut.replay" --data-dir "$scratch/k" >/dev/null 2>"$scratch/k.err" ||
    { echo "FAIL: a replay cut in its last line exited $?"; tail -n 3 "$scratch/k.err"; fail=1; }
grep -q "cut.replay:$((frames + 3)): the last frame is cut short .*the $((frames - 1)) whole frames before it are played" \
    "$scratch/k.err" || { echo "FAIL: no word on the cut frame"; grep cut "$scratch/k.err"; fail=1; }

refused_replay() {
    local what="$1" kind="$2"
    shift 2
    timeout 60 "$bin" --headless --data-dir "$scratch/c" "$@" >/dev/null 2>"$scratch/odd.err"
    local status=$?
    [ "$status" -eq 2 ] || { echo "FAIL: $what exited $status, expected 2"; fail=1; }
    grep -q "not a regular file ($kind)" "$scratch/odd.err" || { echo "FAIL: no word that $what is $kind"; tail -n 3 "$scratch/odd.err"; fail=1; }
}
refused_replay /dev/zero "a device" --replay /dev/zero
refused_replay "a process substitution" "a pipe" --replay <(cat "$scratch/run.replay")
ln -s "$scratch/run.replay" "$scratch/linked.replay"
"$bin" --headless --replay "$scratch/linked.replay" --data-dir "$scratch/l" >"$scratch/l.txt" 2>"$scratch/l.err" ||
    { echo "FAIL: a linked replay exited $?"; tail -n 3 "$scratch/l.err"; fail=1; }
diff "$scratch/a.txt" "$scratch/l.txt" >/dev/null || { echo "FAIL: the linked replay took another course"; fail=1; }

printf 'not a replay\n' >"$scratch/bad.replay"
"$bin" --headless --replay "$scratch/bad.replay" --data-dir "$scratch/c" >/dev/null 2>"$scratch/bad.err"
[ $? -eq 2 ] || { echo "FAIL: a bad replay file should exit 2"; fail=1; }
grep -q "bad.replay:1" "$scratch/bad.err" || { echo "FAIL: bad replay message"; cat "$scratch/bad.err"; fail=1; }
exit $fail
