#pragma once
// Conversions between the engine's vectors and degrees and Box2D's vectors and radians (physics
// sources only; nothing outside src/platform/physics includes Box2D).

#include "platform/core/Vec2.h"

#include <box2d/box2d.h>

#include <numbers>

namespace platform {

/// Box2D vector from an engine vector.
inline b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
/// Engine vector from a Box2D vector.
inline Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}
/// Degrees (the scene's unit of rotation) to radians (Box2D's).
inline float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180.0f);
}
/// Radians to degrees.
inline float toDegrees(float radians) {
    return radians * (180.0f / std::numbers::pi_v<float>);
}

} // namespace platform
