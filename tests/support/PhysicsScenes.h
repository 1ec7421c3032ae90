#pragma once
// Small physics scenes shared by the tests and the benchmarks: a ground slab and balls on it.

#include "platform/core/Vec2.h"

#include <cstddef>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace testsupport {

/// Ball and ground settings, also used by the benchmarks' bare Box2D twin of the same scene.
inline constexpr float kBallRadius = 0.5f;
inline constexpr float kBallBounciness = 0.5f;
inline constexpr float kGroundHalfWidth = 500.0f;
inline constexpr float kGroundHalfHeight = 1.0f;
inline constexpr float kFriction = 0.4f;

/// A static slab whose top surface lies along y = 0, awake.
platform::GameObject& addGround(platform::Scene& scene, int layer = 0);
/// A dynamic ball of kBallRadius at a position, awake; the caller adds behaviours before or after.
platform::GameObject& addBall(platform::Scene& scene, platform::Vec2 position, int layer = 0);
/// Where ball i of a pile stands: rows of 100 above the ground, offset so neighbours do not touch.
platform::Vec2 pilePosition(std::size_t i);

} // namespace testsupport
