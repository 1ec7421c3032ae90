#pragma once
// The smooth step the sprite recipes soften their edges and bands with.

#include <algorithm>

namespace platform {

/// 0 up to edge0, 1 from edge1 on, and a smooth rise (zero slope at both ends) between.
inline float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace platform
