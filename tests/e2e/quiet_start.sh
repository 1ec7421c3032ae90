#!/usr/bin/env bash
# A windowed start with sound asked for, as a player starts the game: whatever the sound library
# finds (here usually no sound card at all), standard error holds none of its own reports, and
# when no device opens our one line says so.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch/data"

env -u SDL_AUDIODRIVER "$bin" --data-dir "$scratch/data" --size 800x600 --frames 30 \
    >"$scratch/out.txt" 2>"$scratch/err.txt"
status=$?
[ $status -eq 0 ] || { echo "FAIL: the game exited $status"; cat "$scratch/err.txt"; exit 1; }
fail=0
if grep -q "ALSA lib" "$scratch/err.txt"; then
    echo "FAIL: the sound library's reports reached standard error:"
    grep "ALSA lib" "$scratch/err.txt"
    fail=1
fi
silent="$(grep -c "sound is off" "$scratch/err.txt")"
if [ ! -e /dev/snd ] && [ "$silent" -ne 1 ]; then
    echo "FAIL: with no sound card, expected our one line saying sound is off, got $silent:"
    cat "$scratch/err.txt"
    fail=1
fi
exit $fail
