#pragma once
// How the bot plays an arena: it heads into the mouth of an arena ahead, and in a fight it hops onto
// the boss while it is open, gets out of the way of a charge once its aim is locked, and keeps the
// boss between itself and the nearest missile of a volley, so that the missile strikes the boss.

#include "platform/core/Vec2.h"

#include <optional>

namespace platform {
class Scene;
}

namespace Game::BossTactics {

/// What to do in a boss's arena, or nothing to say outside one.
struct Move {
    /// Wait where it is (a charge is still aiming: a hop now would only be followed).
    bool hold = false;
    /// The launch velocity, when not holding.
    platform::Vec2 velocity;
};

/// The bot's move for a launch from `from` with at most `speed` per axis under the given gravity;
/// none when no arena is near and no fight is on.
std::optional<Move> plan(const platform::Scene& scene, platform::Vec2 from, float speed, float gravity);

/// The launch (each axis at most `speed`) whose arc under `gravity` passes through `to`, the quickest
/// one that the bound allows; the slowest reachable arc otherwise.
platform::Vec2 arcTo(platform::Vec2 from, platform::Vec2 to, float speed, float gravity);

} // namespace Game::BossTactics
