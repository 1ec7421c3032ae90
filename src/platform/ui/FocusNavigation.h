#pragma once
// Moving the keyboard's focus between the buttons of a screen by where they lie, so the order always
// follows the layout, whatever shape the window gives it: a move goes to the nearest button that way,
// and buttons in line with the focused one (overlapping it across the move) come before the rest.

#include "platform/ui/ScreenRect.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

enum class FocusMove : std::uint8_t { Up, Down, Left, Right };

/// The rectangle focus moves to from rects[from]; from itself when none lies that way.
std::size_t moveFocus(std::span<const ScreenRect> rects, std::size_t from, FocusMove move);

/// Where focus starts when a screen names no button: the leftmost of the top row.
std::size_t firstInReadingOrder(std::span<const ScreenRect> rects);

} // namespace platform
