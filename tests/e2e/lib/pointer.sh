# Drives the game's window with real pointer events (xdotool) and takes its screenshot on request.
# Sourced by end-to-end scripts; they run under a virtual display (scripts/own-display).
#
# Nothing here waits a fixed time. The game runs with --log-input, which logs each press, release and
# key press once the game has acted on it; every click, key and drag waits for its lines, so a script's
# next step comes when the game is ready for it, on a fast machine at once and on a loaded one as
# late as it takes. The screenshot on a signal waits in the game until the input has played out.

source "$(dirname "${BASH_SOURCE[0]}")/places.sh"

# Longest wait, in tenths of a second, for the window or for the game to take an input (a sanitizer
# build starting for the first time on a loaded machine is slow).
pointer_patience=1800
# Longest wait, in tenths of a second, for the store to write a change (it writes on a thread of its
# own, a moment after the change).
store_patience=300

# Ends the script as failed with the reason in $1, showing the game's log and stopping the game.
give_up() {
    echo "FAIL: $1"
    cat "$scratch/err.txt"
    kill "$game_pid" 2>/dev/null
    exit 1
}

# Starts the game in the background with a save in $1 and the window size $2 (kept in game_w and
# game_h for places.sh), its screenshot going to $3 when shot is called (no screenshot when $3 is
# empty); extra arguments go to the game. Returns once the window shows (it shows with the first
# frame) and has the focus: a click that comes with the focus only focuses the window.
start_game() {
    local data="$1" size="$2" png="$3" i
    shift 3
    game_w="${size%x*}"
    game_h="${size#*x}"
    local picture=()
    [ -n "$png" ] && picture=(--screenshot "$png" --screenshot-on-signal)
    "$bin" --data-dir "$data" --size "$size" --mute --log-input "${picture[@]}" "$@" \
        >"$scratch/out.txt" 2>"$scratch/err.txt" &
    game_pid=$!
    inputs_sent=0
    window=""
    for ((i = 0; i < pointer_patience * 2; i++)); do
        if grep -q '^Input, frame [0-9]*: focus gained' "$scratch/err.txt"; then
            window=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)
            [ -n "$window" ] && return 0
        fi
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.05
    done
    give_up "no game window with the focus"
}

# Waits until the game has acted on every press, release and key press sent so far.
await_input() {
    local i taken
    for ((i = 0; i < pointer_patience; i++)); do
        taken=$(grep -c '^Input, frame [0-9]*: \(press\|release\|key\) ' "$scratch/err.txt")
        [ "$taken" -ge "$inputs_sent" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    give_up "the game took $taken of $inputs_sent presses, releases and keys"
}

# Sends what the arguments say while the game is stopped (as a slow frame would hold it), then lets
# it go on; what was sent waits in the queue meanwhile. The queue_ steps send without waiting.
stalled() {
    kill -STOP "$game_pid"
    "$@"
    kill -CONT "$game_pid"
}
queue_click() {
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1 mouseup 1
    inputs_sent=$((inputs_sent + 2))
}
queue_key() {
    xdotool key --window "$window" "$1"
    inputs_sent=$((inputs_sent + 1))
}

# Presses at x y (window pixels from the top-left) and releases there; returns once the game has
# acted on the click.
click() {
    queue_click "$1" "$2"
    await_input
}

# Presses and releases one key (an xdotool key name) in the game's window; returns once the game has
# acted on it.
key() {
    queue_key "$1"
    await_input
}

# Presses at x1 y1, drags to x2 y2 in eight steps, and releases there; returns once the game has
# acted on the release. The steps start once the game has seen the press where it began.
drag() {
    local x1="$1" y1="$2" x2="$3" y2="$4" i
    xdotool mousemove --window "$window" "$x1" "$y1" mousedown 1
    inputs_sent=$((inputs_sent + 1))
    await_input
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$window" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
        sleep 0.02
    done
    xdotool mouseup 1
    inputs_sent=$((inputs_sent + 1))
    await_input
}

# Takes the screenshot: the game writes it once the input sent has played out, and exits.
shot() {
    kill -USR1 "$game_pid"
    wait "$game_pid"
    local status=$?
    if [ $status -ne 0 ]; then
        echo "FAIL: the game exited with $status"
        cat "$scratch/err.txt"
        exit 1
    fi
}

# Waits for the game to end by itself (after QUIT, say); false if it still runs after a while.
await_exit() {
    local i
    for ((i = 0; i < pointer_patience; i++)); do
        kill -0 "$game_pid" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# The value of a field of the stored save text in $1.
saved() {
    sed -n "s|.*<$2>\(.*\)</$2>.*|\1|p" "$1/save.pref" | head -1
}

# Whether the store file $1 holds the line $2 now or within a while (see store_patience).
stored_line() {
    local i
    for ((i = 0; i < store_patience; i++)); do
        grep -qx -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

# Whether field $2 of the save in $1 reads $3 now or within a while (see store_patience); prints
# what it read last.
saved_soon() {
    local i got
    for ((i = 0; i < store_patience; i++)); do
        got="$(saved "$1" "$2")"
        [ "$got" = "$3" ] && break
        sleep 0.1
    done
    echo "$got"
    [ "$got" = "$3" ]
}

# Checks of what the game stored in the data folder $data: a failure is printed and noted in $fail,
# and the script goes on. Field $1 of the save reads $2, or the options hold the line $1, now or
# within a while.
expect_saved() { # field value
    local got
    got="$(saved_soon "$data" "$1" "$2")" || { echo "FAIL: $1 is '$got', not '$2'"; fail=1; }
}
expect_option() { # line
    stored_line "$data/options.pref" "$1" || { echo "FAIL: options lack $1"; cat "$data/options.pref"; fail=1; }
}

# Writes a new save in $1 with the given field=value pairs changed.
seed_save() {
    local data="$1" pair
    shift
    mkdir -p "$data"
    # A first start creates the save with every field at its default.
    "$bin" --headless --frames 1 --data-dir "$data" >/dev/null 2>&1
    for pair in "$@"; do
        sed -i "s|<${pair%%=*}>[^<]*</${pair%%=*}>|<${pair%%=*}>${pair#*=}</${pair%%=*}>|" "$data/save.pref"
    done
}

# The red, green and blue of one pixel of a PNG.
pixel() {
    "$(dirname "$bin")/skyfling_pngcount" "$1" "$2" "$3"
}
