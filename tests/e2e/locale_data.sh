#!/usr/bin/env bash
# The language is for people only: a seeded run of the bot writes the same run lines, the same save,
# the same replay and the same log lines whether the locale asks for German, Russian or nothing, and
# whether the player chose French in the settings.
set -u
bin="$1"
scratch="$2"
rm -rf "$scratch" && mkdir -p "$scratch"
fail=0
play=(--headless --autoplay --seed 7 --seconds 120)

# Plays the seeded run in a folder of its own under the given environment, with the stored options'
# lines that follow "--".
play_in() {
    local name="$1"
    shift
    local environment=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        environment+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    mkdir -p "$scratch/$name"
    [ $# -gt 0 ] && printf '%s\n' "$@" >"$scratch/$name/options.pref"
    env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${environment[@]}" \
        "$bin" "${play[@]}" --record "$scratch/$name.replay" --data-dir "$scratch/$name" \
        >"$scratch/$name.txt" 2>"$scratch/$name.err" || { echo "FAIL: $name exited $?"; fail=1; }
}

play_in plain LANG=C &
play_in german LANG=de_DE.UTF-8 &
play_in russian LC_ALL=ru_RU.UTF-8 LANG=C &
play_in french LANG=pt_BR.UTF-8 -- language=fr &
wait

grep -q '^run 2 ' "$scratch/plain.txt" || { echo "FAIL: the plain run played no two runs"; cat "$scratch/plain.err"; exit 1; }
for name in german russian french; do
    cmp -s "$scratch/plain.txt" "$scratch/$name.txt" || {
        echo "FAIL: the run lines differ in $name"
        diff "$scratch/plain.txt" "$scratch/$name.txt" | head -5
        fail=1
    }
    cmp -s "$scratch/plain/save.pref" "$scratch/$name/save.pref" || { echo "FAIL: the save differs in $name"; fail=1; }
    cmp -s "$scratch/plain.replay" "$scratch/$name.replay" || { echo "FAIL: the replay differs in $name"; fail=1; }
    # The log's lines, but for the timings a machine measures.
    diff <(grep -v ' ms\b\| s\b' "$scratch/plain.err") <(grep -v ' ms\b\| s\b' "$scratch/$name.err") >/dev/null || {
        echo "FAIL: the log differs in $name"
        diff "$scratch/plain.err" "$scratch/$name.err" | head -5
        fail=1
    }
done
[ "$fail" -eq 0 ] && echo "run lines, save, replay and log alike in every locale"
exit "$fail"
