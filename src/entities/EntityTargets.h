#pragma once
// Where to fling the player to hit a safe entity next: used by the bot to aim for enemies and keep
// its combos going.

#include "platform/core/Vec2.h"

#include <optional>

namespace platform {
class Scene;
}

namespace Entities {

/// The launch velocity of the given speed, under the given gravity, whose lower arc passes through
/// the offset d (ahead: d.x above 0); none when the speed cannot reach it.
std::optional<platform::Vec2> lowerArc(platform::Vec2 d, float speed, float gravity);

/// The launch velocity (of the given speed, under the given gravity) whose lower arc from `from`
/// reaches the nearest spawned entity ahead that does not kill or drain the player; none when no
/// such entity is within reach.
std::optional<platform::Vec2> launchTowardsSafeEntity(const platform::Scene& scene, platform::Vec2 from,
                                                      float speed, float gravity);

} // namespace Entities
