/*
 * Solves the flight equation for a launch of fixed speed and applies it to the spawner's entity
 * list to pick a target. The search drops dead handles, then offsets outside a fixed window, then
 * unwanted kinds, and leaves the question of reach to lowerArc. Nothing is kept between calls, so
 * a result fits only the positions at that moment.
 */
#include "entities/EntityTargets.h"

#include "entities/KillEntity.h"
#include "entities/SpawnEnemies.h"
#include "entities/SuccEntity.h"
#include "platform/core/Scene.h"

#include <cmath>
#include <limits>

namespace Entities {
namespace {

// Ahead of the player and not far above or below: targets a short hop can reach.
constexpr float kAheadMin = 1.5f;
constexpr float kAheadMax = 25.0f;
constexpr float kBelowMax = -8.0f;
constexpr float kAboveMax = 10.0f;

bool safe(const platform::GameObject& entity) {
    return entity.getComponent<KillEntity>() == nullptr && entity.getComponent<SuccEntity>() == nullptr;
}

} // namespace

std::optional<platform::Vec2> lowerArc(platform::Vec2 d, float speed, float gravity) {
    const float v2 = speed * speed;
    // Negative when the speed is too low for this offset. With speed 10, gravity 10 and d (6, 0)
    // it is 10000 - 3600 = 6400, which gives a launch of about (9.49, 3.16).
    const float root = v2 * v2 - gravity * (gravity * d.x * d.x + 2.0f * d.y * v2);
    if (root < 0.0f || d.x <= 0.0f) {
        return std::nullopt;
    }
    // Subtracting the square root picks the flatter of the two possible angles. Gravity divides
    // here, so callers must pass one above zero.
    const float angle = std::atan((v2 - std::sqrt(root)) / (gravity * d.x));
    return platform::Vec2{std::cos(angle), std::sin(angle)} * speed;
}

std::optional<platform::Vec2> launchTowardsSafeEntity(const platform::Scene& scene, platform::Vec2 from,
                                                      float speed, float gravity) {
    const Game::SpawnEnemies* spawner = Game::SpawnEnemies::Instance;
    if (spawner == nullptr || gravity <= 0.0f) {
        return std::nullopt;
    }
    std::optional<platform::Vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (platform::ObjectHandle h : spawner->entities) {
        const platform::GameObject* entity = scene.get(h);
        if (entity == nullptr || entity->destroyed()) {
            continue;
        }
        // Where it is first: most entities are out of reach, and that is cheaper to tell than its kind.
        const platform::Vec2 d = entity->position() - from;
        if (d.x < kAheadMin || d.x > kAheadMax || d.y < kBelowMax || d.y > kAboveMax || !safe(*entity)) {
            continue;
        }
        const float dist = d.lengthSquared();
        // Only a reachable entity sets bestDistance, so a nearer one out of reach never hides a
        // farther one; on a tie the earlier entry stays.
        if (dist >= bestDistance) {
            continue;
        }
        if (const auto launch = lowerArc(d, speed, gravity)) {
            best = launch;
            bestDistance = dist;
        }
    }
    return best;
}

} // namespace Entities
