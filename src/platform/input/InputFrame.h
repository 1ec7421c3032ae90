#pragma once
// What the input devices hold at one frame: the state an input source reports, and what replays store.

#include "platform/core/Vec2.h"

#include <cstdint>

namespace platform {

/// Keys the game listens to where a keyboard exists.
enum class Key : std::uint8_t { Space, K, Escape, F11, P, Left, Right };

struct InputFrame {
    /// Fingers on the screen (the mouse counts as one while its button is down).
    int touchCount = 0;
    /// The first touch's position in window pixels, x to the right, y up from the bottom edge.
    Vec2 firstTouch;
    /// One bit per Key held down.
    std::uint8_t keysHeld = 0;

    constexpr bool operator==(const InputFrame&) const = default;
    constexpr bool keyHeld(Key k) const { return (keysHeld & (1u << static_cast<unsigned>(k))) != 0; }
    constexpr void setKey(Key k, bool held) {
        const auto bit = static_cast<std::uint8_t>(1u << static_cast<unsigned>(k));
        keysHeld =
            held ? static_cast<std::uint8_t>(keysHeld | bit) : static_cast<std::uint8_t>(keysHeld & ~bit);
    }
};

} // namespace platform
