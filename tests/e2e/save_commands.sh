#!/usr/bin/env bash
# The save commands through the real binary: show prints the record the game would load and creates
# nothing, check echoes a good text unchanged and reports a bad value with its line and field, exiting 1.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch/data"
fail=0

"$bin" save show --data-dir "$scratch/data" >"$scratch/shown" 2>"$scratch/err" || { echo "FAIL: save show exit $?"; fail=1; }
grep -q '<desiredEventKills>1500</desiredEventKills>' "$scratch/shown" || { echo "FAIL: default record not shown"; fail=1; }
grep -q 'No save is stored' "$scratch/err" || { echo "FAIL: show does not say that no save is stored"; fail=1; }
[ -z "$(ls -A "$scratch/data")" ] || { echo "FAIL: show wrote into the data folder"; ls -A "$scratch/data"; fail=1; }

"$bin" save check "$scratch/shown" >"$scratch/checked" 2>"$scratch/err" || { echo "FAIL: check of a good text exit $?"; fail=1; }
cmp -s "$scratch/shown" "$scratch/checked" || { echo "FAIL: check changed a good text"; fail=1; }

# A text named through a link is read like any file a person names; a process substitution is a pipe,
# which save check reads only as its standard input ("-").
ln -s "$scratch/shown" "$scratch/linked"
"$bin" save check "$scratch/linked" >"$scratch/checked" 2>"$scratch/err" || { echo "FAIL: check through a link exit $?"; cat "$scratch/err"; fail=1; }
"$bin" save check <(cat "$scratch/shown") >/dev/null 2>"$scratch/err"
[ $? -eq 1 ] && grep -q "not a regular file (a pipe)" "$scratch/err" || { echo "FAIL: check of a pipe"; cat "$scratch/err"; fail=1; }

printf '<PlayerSave>\n<money>12x</money>\n</PlayerSave>' | "$bin" save check - >"$scratch/checked" 2>"$scratch/err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: bad value exit $status, expected 1"; fail=1; }
grep -q ':2:.*money' "$scratch/err" || { echo "FAIL: error does not name line 2 and the field"; cat "$scratch/err"; fail=1; }

"$bin" save check "$scratch/no-such-file" >/dev/null 2>"$scratch/err"
[ $? -eq 1 ] || { echo "FAIL: missing file should exit 1"; fail=1; }
exit $fail
