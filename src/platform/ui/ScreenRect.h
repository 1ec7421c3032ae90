#pragma once
// An axis-aligned rectangle in screen pixels (origin at the bottom-left corner, y up).

#include "platform/core/Vec2.h"

namespace platform {

struct ScreenRect {
    Vec2 min;
    Vec2 size;

    /// The corner opposite min.
    constexpr Vec2 max() const { return min + size; }
    /// Whether a point lies inside (edges included).
    constexpr bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
    /// The rectangle grown or shrunk by a factor about its middle.
    constexpr ScreenRect scaledAboutMiddle(float factor) const {
        const Vec2 scaled = size * factor;
        return {min + (size - scaled) * 0.5f, scaled};
    }
};

} // namespace platform
