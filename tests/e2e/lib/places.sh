# Where the lobby's and the run summary's buttons lie in a window, worked out as their layouts place
# them: in reference pixels, of which the window's shorter side holds 720, from the window's middle.
# Each prints "x y", window pixels from the top left as xdotool clicks them, for a window of $1 x $2
# pixels (the game start_game started, when they are left out); a replay, whose y runs up from the
# window's foot, takes the height less y (replay_y).

# START in the lobby's column, between the hint and the row of entries (menus/LobbyLayout.cpp).
lobby_start() {
    local w="${1:-$game_w}" h="${2:-$game_h}"
    awk -v w="$w" -v h="$h" 'BEGIN { u = (w < h ? w : h) / 720; printf "%d %d\n", w / 2, h / 2 + 116.8 * u }'
}

# START at the foot of the run summary's card, under LOBBY and the reward (game/SceneSummary.cpp).
summary_start() {
    local w="${1:-$game_w}" h="${2:-$game_h}"
    awk -v w="$w" -v h="$h" 'BEGIN { u = (w < h ? w : h) / 720; printf "%d %d\n", w / 2, h / 2 + 277 * u }'
}

# The lobby's entry $1 of its row of five: 1 SHOP, 2 CUSTOMIZE, 3 STATS, 4 SETTINGS, 5 ABOUT. Each is
# at most 160 reference pixels wide, a unit apart, sharing the safe area's width in portrait.
lobby_entry() {
    local n="$1" w="${2:-$game_w}" h="${3:-$game_h}"
    awk -v n="$n" -v w="$w" -v h="$h" 'BEGIN {
        u = (w < h ? w : h) / 720
        wide = (w / u - 8 * 7.2 - 4 * 7.2) / 5
        if (wide > 160) wide = 160
        printf "%d %d\n", w / 2 + (n - 3) * (wide + 7.2) * u, h / 2 + 195.2 * u
    }'
}

# The y of a replay's pointer (up from the foot of a window $2 high) at window pixel row $1.
replay_y() {
    echo $(($2 - $1))
}
