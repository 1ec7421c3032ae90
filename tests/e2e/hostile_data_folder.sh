#!/usr/bin/env bash
# The real binary in data folders that someone has been at: a pipe, a directory or a link where the
# save belongs, a link where the log belongs, caches a kill left half written, and a disk that takes
# no more. The game never hangs, never writes through a link, starts fresh when it must, leaves no
# partial file behind, and says so when progress was not saved.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
fail=0
# A start that hangs is a failure too, not a stuck suite.
play() { timeout 60 "$bin" --headless --frames 120 "$@"; }

# save show only reads: a pipe where the save belongs is named, not waited on, and left where it is.
mkdir -p "$scratch/show-pipe"
mkfifo "$scratch/show-pipe/save.pref"
timeout 30 "$bin" save show --data-dir "$scratch/show-pipe" >/dev/null 2>"$scratch/show.err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: save show on a pipe exited $status"; fail=1; }
grep -q "not a regular file (a pipe)" "$scratch/show.err" || { echo "FAIL: save show message"; cat "$scratch/show.err"; fail=1; }
[ -p "$scratch/show-pipe/save.pref" ] || { echo "FAIL: save show moved the pipe"; fail=1; }

# Each obstacle in place of the save: the game starts from a fresh save and the obstacle is moved aside.
for obstacle in pipe directory link; do
    data="$scratch/$obstacle"
    mkdir -p "$data"
    printf 'not yours\n' >"$scratch/victim-$obstacle"
    case "$obstacle" in
    pipe) mkfifo "$data/save.pref" ;;
    directory) mkdir "$data/save.pref" ;;
    link) ln -s "$scratch/victim-$obstacle" "$data/save.pref" ;;
    esac
    play --data-dir "$data" >/dev/null 2>"$scratch/$obstacle.err"
    status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: $obstacle: the game exited $status"; cat "$scratch/$obstacle.err"; fail=1; }
    grep -q "save.pref.*it was moved to" "$scratch/$obstacle.err" ||
        { echo "FAIL: $obstacle: the log does not say it was moved aside"; cat "$scratch/$obstacle.err"; fail=1; }
    [ -f "$data/save.pref" ] && [ ! -L "$data/save.pref" ] ||
        { echo "FAIL: $obstacle: no fresh save file"; ls -l "$data"; fail=1; }
    [ "$(cat "$scratch/victim-$obstacle")" = "not yours" ] || { echo "FAIL: $obstacle: wrote through"; fail=1; }
done

# A link where the log belongs: not appended to, and the game says why it keeps no log file.
mkdir -p "$scratch/log-link"
printf 'not yours\n' >"$scratch/victim-log"
ln -s "$scratch/victim-log" "$scratch/log-link/skyfling.log"
play --data-dir "$scratch/log-link" >/dev/null 2>"$scratch/log-link.err" || { echo "FAIL: log link: exit $?"; fail=1; }
[ "$(cat "$scratch/victim-log")" = "not yours" ] || { echo "FAIL: the log was written through a link"; fail=1; }
grep -q "skyfling.log is not written: it is a symbolic link" "$scratch/log-link.err" ||
    { echo "FAIL: no word on the refused log file"; cat "$scratch/log-link.err"; fail=1; }

# Caches whose writes a kill cut short: the partial files are cleared away at the next start, and
# nothing else that only looks like them.
mkdir -p "$scratch/parts"
tag=0123456789abcdef0123456789abcdef
head -c 100000 /dev/zero >"$scratch/parts/sounds-cache.bin.part-$tag"
head -c 100000 /dev/zero >"$scratch/parts/sprites-cache.bin.part-${tag/0/f}"
printf 'mine\n' >"$scratch/parts/notes.part-1"
play --data-dir "$scratch/parts" >/dev/null 2>"$scratch/parts.err" || { echo "FAIL: parts: exit $?"; fail=1; }
if ls "$scratch/parts" | grep -q "cache.bin.part-"; then
    echo "FAIL: a partial cache was left behind"
    ls -l "$scratch/parts"
    fail=1
fi
[ "$(cat "$scratch/parts/notes.part-1")" = mine ] || { echo "FAIL: a file that is no cache was removed"; fail=1; }

# save check on a directory is a clear error, not an exception.
"$bin" save check "$scratch" >/dev/null 2>"$scratch/check.err"
status=$?
[ "$status" -eq 1 ] || { echo "FAIL: save check on a directory exited $status"; fail=1; }
grep -q "not a regular file (a directory)" "$scratch/check.err" || { echo "FAIL: check message"; cat "$scratch/check.err"; fail=1; }

# A disk that takes no more than 1 KiB per file (the save text is larger): the game plays on, and at
# exit says the progress never reached the disk and exits non-zero; no temporary file is left.
mkdir -p "$scratch/full"
# The game's messages go through a pipe, so that the size limit is not also the limit of their file.
(ulimit -f 1 && play --data-dir "$scratch/full" 2>&1 >/dev/null) | cat >"$scratch/full.err"
status=${PIPESTATUS[0]}
[ "$status" -eq 1 ] || { echo "FAIL: full disk: exit $status, expected 1"; cat "$scratch/full.err"; fail=1; }
grep -q "The latest progress never reached the disk: .*save.pref could not be written" "$scratch/full.err" ||
    { echo "FAIL: full disk: no clear line"; cat "$scratch/full.err"; fail=1; }
if ls "$scratch/full" | grep -q tmp; then
    echo "FAIL: a temporary file was left behind"
    ls -l "$scratch/full"
    fail=1
fi
exit $fail
