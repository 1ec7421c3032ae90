#pragma once
// What the input devices hold at one frame: the state an input source reports, and what replays store.

#include "platform/core/Vec2.h"

#include <cstdint>

namespace platform {

/// Keys the game listens to where a keyboard exists.
enum class Key : std::uint8_t { Space, K, Escape, F11, P, Up, Down, Left, Right, Enter };

/// The gamepad's controls the game listens to, named by position (South is A on most pads, East is
/// B, West is X; Back is the small button left of the middle). Aim is either trigger pulled past
/// half way.
enum class PadButton : std::uint8_t {
    South,
    East,
    West,
    Start,
    Back,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Aim
};

struct InputFrame {
    /// Fingers on the screen (the mouse counts as one while its button is down).
    int touchCount = 0;
    /// The first touch's position in window pixels, x to the right, y up from the bottom edge.
    Vec2 firstTouch;
    /// One bit per Key held down.
    std::uint16_t keysHeld = 0;
    /// One bit per PadButton held down on the gamepad in use.
    std::uint16_t padHeld = 0;
    /// The left stick of the gamepad in use, x to the right and y up, length at most 1; 0 inside the
    /// dead zone.
    Vec2 padStick;
    /// A gamepad is in use: one has been used since it was plugged in and is still there.
    bool padInUse = false;

    /// A frame with one touch down at a position and nothing else held.
    static constexpr InputFrame touching(Vec2 at) {
        InputFrame frame;
        frame.touchCount = 1;
        frame.firstTouch = at;
        return frame;
    }

    constexpr bool operator==(const InputFrame&) const = default;
    constexpr bool keyHeld(Key k) const { return (keysHeld & bitOf(k)) != 0; }
    constexpr void setKey(Key k, bool held) { keysHeld = withBit(keysHeld, bitOf(k), held); }
    constexpr bool padButtonHeld(PadButton b) const { return (padHeld & bitOf(b)) != 0; }
    constexpr void setPadButton(PadButton b, bool held) { padHeld = withBit(padHeld, bitOf(b), held); }

    template <typename E> static constexpr std::uint16_t bitOf(E e) {
        return static_cast<std::uint16_t>(1u << static_cast<unsigned>(e));
    }
    static constexpr std::uint16_t withBit(std::uint16_t bits, std::uint16_t bit, bool set) {
        return set ? static_cast<std::uint16_t>(bits | bit) : static_cast<std::uint16_t>(bits & ~bit);
    }
};

} // namespace platform
