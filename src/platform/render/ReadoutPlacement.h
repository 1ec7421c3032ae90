#pragma once
// Where the frame-time readout (--fps) sits: in the bottom-left corner, clear of the score at the
// top left, the health bar and best score at the top right and the start button at the bottom
// centre. Shared by the renderer that draws it and the layout checks that keep screens clear of it.

#include "platform/core/Vec2.h"
#include "platform/ui/ScreenRect.h"

#include <algorithm>

namespace platform {

/// The readout's text height in pixels on a screen of the given size (from its shorter side, so
/// that it stays small in portrait).
inline int readoutPixelSize(Vec2 screen) {
    return std::max(12, static_cast<int>(std::min(screen.x, screen.y)) / 45);
}

/// The readout's dark backing box (screen pixels, y up) for text of the given size; the text sits
/// 4 px in from its left edge and 2 px up from its bottom.
inline ScreenRect readoutBox(Vec2 textPixels) {
    return {{4.0f, 4.0f}, {textPixels.x + 8.0f, textPixels.y + 4.0f}};
}

/// The widest text the readout shows, for reserving its corner.
inline constexpr const char* kWidestReadout = "99.99 ms  999 fps";

} // namespace platform
