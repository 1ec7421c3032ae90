#!/usr/bin/env bash
# A recorded bot session played back from the same starting save gives the same runs, the same
# final state and the same save text.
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

printf 'not a replay\n' >"$scratch/bad.replay"
"$bin" --headless --replay "$scratch/bad.replay" --data-dir "$scratch/c" >/dev/null 2>"$scratch/bad.err"
[ $? -eq 1 ] || { echo "FAIL: a bad replay file should exit 1"; fail=1; }
grep -q "bad.replay:1" "$scratch/bad.err" || { echo "FAIL: bad replay message"; cat "$scratch/bad.err"; fail=1; }
exit $fail
