# Drives the game's window with real pointer events (xdotool) and takes its screenshot on request.
# Sourced by end-to-end scripts; they run under a virtual display (scripts/own-display).

# Starts the game in the background with a save in $1 and the window size $2, its screenshot going to
# $3 when shot is called; extra arguments go to the game. Waits for the window.
start_game() {
    local data="$1" size="$2" png="$3"
    shift 3
    "$bin" --data-dir "$data" --size "$size" --mute --screenshot "$png" --screenshot-on-signal "$@" \
        >"$scratch/out.txt" 2>"$scratch/err.txt" &
    game_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$game_pid" 2>/dev/null | head -1)
    if [ -z "$window" ]; then
        echo "FAIL: no game window"
        cat "$scratch/err.txt"
        kill "$game_pid" 2>/dev/null
        exit 1
    fi
    # Let the scene come up and settle on the lobby.
    sleep 1.5
}

# Presses at x y (window pixels from the top-left) and releases. The press is held for several frames
# even of a slowed-down game (a loaded test machine), since a press and release seen in one frame
# are no click.
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.15
    xdotool mousedown 1
    sleep 0.3
    xdotool mouseup 1
    sleep 0.4
}

# Presses and releases one key in the game's window, then lets the game take it.
key() {
    xdotool key --window "$window" "$1"
    sleep 0.4
}

# Presses at x1 y1, drags to x2 y2 in steps, and releases there.
drag() {
    local x1="$1" y1="$2" x2="$3" y2="$4" i
    xdotool mousemove --window "$window" "$x1" "$y1"
    sleep 0.1
    xdotool mousedown 1
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove --window "$window" $((x1 + (x2 - x1) * i / 8)) $((y1 + (y2 - y1) * i / 8))
        sleep 0.05
    done
    sleep 0.1
    xdotool mouseup 1
}

# Takes the screenshot now; the game writes it and exits.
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

# The value of a field of the stored save text in $1.
saved() {
    sed -n "s|.*<$2>\(.*\)</$2>.*|\1|p" "$1/save.pref" | head -1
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
    "$bin" --probe-png "$1" "$2" "$3"
}
