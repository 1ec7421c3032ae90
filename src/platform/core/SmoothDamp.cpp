/*
 * Moves a value or point towards its target like a damped spring, one time step per call. Both
 * forms take their factors from dampingFor, limit the distance they react to, then advance
 * velocity and position together. The caller must pass the same velocity back each time, as
 * nothing else is kept between calls.
 */
#include "platform/core/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

struct Damping {
    float omega = 0.0f;
    float decay = 0.0f;
};

Damping dampingFor(float smoothTime, float delta) {
    const float time = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / time;
    const float x = omega * delta;
    // Approximates exp(-x): smoothTime 0.2 and delta 0.02 give omega 10, x 0.2 and decay about
    // 0.819.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    return {omega, decay};
}

} // namespace

float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float delta) {
    const float time = std::max(0.0001f, smoothTime);
    const Damping d = dampingFor(smoothTime, delta);
    const float originalTarget = target;
    const float maxChange = maxSpeed * time;
    const float change = std::clamp(current - target, -maxChange, maxChange);
    // Only a limited change moves the point aimed at; otherwise the target stays exact.
    if (change != current - target) {
        target = current - change;
    }
    const float temp = (velocity + d.omega * change) * delta;
    velocity = (velocity - d.omega * temp) * d.decay;
    float result = target + (change + temp) * d.decay;
    // Equal sides mean the target was reached or passed: rising to 10 with result 10.5 gives true
    // twice, falling to 10 with 9.5 gives false twice.
    if ((originalTarget - current > 0.0f) == (result > originalTarget)) {
        result = originalTarget;
        velocity = 0.0f;
    }
    return result;
}

Vec2 smoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float delta) {
    const float time = std::max(0.0001f, smoothTime);
    const Damping d = dampingFor(smoothTime, delta);
    const Vec2 originalTarget = target;
    Vec2 change = current - target;
    const float maxChange = maxSpeed * time;
    const float lengthSquared = change.x * change.x + change.y * change.y;
    // With kUnlimitedSpeed the right side is infinite, so the target stays exact.
    if (lengthSquared > maxChange * maxChange) {
        const float length = std::sqrt(lengthSquared);
        change = Vec2{change.x / length * maxChange, change.y / length * maxChange};
        target = current - change;
    }
    const Vec2 temp{(velocity.x + d.omega * change.x) * delta, (velocity.y + d.omega * change.y) * delta};
    velocity = Vec2{(velocity.x - d.omega * temp.x) * d.decay, (velocity.y - d.omega * temp.y) * d.decay};
    Vec2 result{target.x + (change.x + temp.x) * d.decay, target.y + (change.y + temp.y) * d.decay};
    const Vec2 approach = originalTarget - current;
    const Vec2 past = result - originalTarget;
    // A positive dot product puts the result beyond the target along the approach; purely sideways
    // drift gives zero and is kept.
    if (approach.x * past.x + approach.y * past.y > 0.0f) {
        result = originalTarget;
        velocity = Vec2{};
    }
    return result;
}

} // namespace platform
