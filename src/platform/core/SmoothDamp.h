#pragma once
// Critically damped smoothing towards a target (the Game Programming Gems 4 approximation), in single
// precision so that cameras and bars move the same on every machine.

#include "platform/core/Vec2.h"

#include <limits>

namespace platform {

inline constexpr float kUnlimitedSpeed = std::numeric_limits<float>::infinity();

/// Moves current towards target; velocity is the caller's state, updated in place. Never overshoots.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float delta);

/// Vector form: the change is limited by its length, and overshoot is judged along the approach.
Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float delta);

} // namespace platform
