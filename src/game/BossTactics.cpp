#include "game/BossTactics.h"

#include "bosses/Boss.h"
#include "bosses/BossController.h"
#include "bosses/BossGates.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::BossTactics {
namespace {

using platform::Vec2;

// An arena this far ahead draws the bot in.
constexpr float kApproachRange = 70.0f;
// Into the mouth, past the trigger, low.
constexpr float kMouthDepth = 10.0f;
constexpr float kMouthHeight = 4.0f;
// The charge locks its aim at this step; a hop before it would only be followed.
constexpr int kAimLocked = 80;
// How far ahead the bot reckons where a charging boss will be, in seconds.
constexpr float kLookAhead = 0.6f;
// How far beyond the boss the bot hides from a missile.
constexpr float kCover = 6.0f;
constexpr float kWallMargin = 3.0f;
// A missile nearer than this is worth hiding from.
constexpr float kMissileDanger = 14.0f;

struct Arena {
    const BossGates* gates = nullptr;
    float left = 0.0f;
    float right = 0.0f;
    float floor = 0.0f;
};

Arena arenaOf(const platform::Scene& scene, const BossGates& gates) {
    Arena a;
    a.gates = &gates;
    const platform::GameObject* g1 = scene.get(gates.gate1);
    const platform::GameObject* g2 = scene.get(gates.gate2);
    a.left = g1 != nullptr ? g1->position().x : gates.gameObject().position().x;
    a.right = g2 != nullptr ? g2->position().x : a.left;
    const auto* wall = g1 != nullptr ? g1->getComponent<platform::BoxCollider>() : nullptr;
    a.floor = wall != nullptr ? g1->position().y - wall->size().y * 0.5f : 0.0f;
    return a;
}

const Boss* liveBoss(const platform::Scene& scene, const BossGates& gates) {
    const platform::GameObject* o = scene.get(gates.currentBoss);
    const Boss* boss = o != nullptr ? o->getComponent<Boss>() : nullptr;
    return boss != nullptr && !boss->dead ? boss : nullptr;
}

float bossRadius(const Boss& boss) {
    const auto* c = dynamic_cast<const platform::CircleCollider*>(boss.bossCollider);
    return (c != nullptr ? c->radius() : 1.0f) * boss.gameObject().localScale().x;
}

// A point on the arena floor, kept off the walls.
Vec2 onFloor(const Arena& arena, float x, float floorY) {
    return {std::clamp(x, arena.left + kWallMargin, arena.right - kWallMargin), floorY};
}

std::optional<Vec2> nearestMissile(const platform::Scene& scene, const Boss& boss, Vec2 from) {
    std::optional<Vec2> best;
    float bestDistance = std::numeric_limits<float>::max();
    for (platform::ObjectHandle h : boss.missiles) {
        const platform::GameObject* m = scene.get(h);
        if (m == nullptr || m->destroyed()) {
            continue;
        }
        const float d = platform::distance(m->position(), from);
        if (d < bestDistance) {
            bestDistance = d;
            best = m->position();
        }
    }
    return best;
}

Move fight(const platform::Scene& scene, const Boss& boss, Vec2 from, float speed, float gravity) {
    const Vec2 at = boss.gameObject().position();
    const float radius = bossRadius(boss);
    const BossGates* gates = nullptr;
    for (const BossGates* g : BossController::Instance->bossGates) {
        if (g != nullptr && liveBoss(scene, *g) == &boss) {
            gates = g;
        }
    }
    const Arena arena =
        gates != nullptr ? arenaOf(scene, *gates) : Arena{nullptr, at.x - 30.0f, at.x + 30.0f};
    Vec2 target{at.x, at.y - radius};
    if (boss.phase == Boss::kCharge) {
        if (boss.tick < kAimLocked) {
            return {true, {}};
        }
        // Away from where the boss is heading: to the far end of the floor from it.
        const float heading = at.x + boss.rb->velocity().x * kLookAhead;
        const float side = heading > from.x ? arena.left : arena.right;
        target = onFloor(arena, side, from.y);
        target.y += 3.0f;
    } else if (boss.phase == Boss::kMissiles) {
        // A missile close by: behind the boss with it. Otherwise the boss is open to a hop.
        if (const auto missile = nearestMissile(scene, boss, from);
            missile && platform::distance(*missile, from) < kMissileDanger) {
            const Vec2 away = (at - *missile).normalized();
            target = onFloor(arena, at.x + away.x * (radius + kCover), from.y);
            target.y += 2.0f;
        }
    }
    return {false, arcTo(from, target, speed, gravity)};
}

} // namespace

Vec2 arcTo(Vec2 from, Vec2 to, float speed, float gravity) {
    const Vec2 d = to - from;
    Vec2 slowest;
    float slowestSpeed = std::numeric_limits<float>::max();
    for (float t = 0.2f; t <= 3.0f; t += 0.05f) {
        const Vec2 v{d.x / t, d.y / t + 0.5f * gravity * t};
        const float fastest = std::max(std::abs(v.x), std::abs(v.y));
        if (fastest <= speed) {
            return v;
        }
        if (fastest < slowestSpeed) {
            slowestSpeed = fastest;
            slowest = v;
        }
    }
    return slowest * (speed / slowestSpeed);
}

std::optional<Move> plan(const platform::Scene& scene, Vec2 from, float speed, float gravity) {
    if (BossController::Instance == nullptr) {
        return std::nullopt;
    }
    for (const BossGates* gates : BossController::Instance->bossGates) {
        if (gates == nullptr) {
            continue;
        }
        if (const Boss* boss = liveBoss(scene, *gates)) {
            return boss->phase == Boss::kIntro ? Move{true, {}} : fight(scene, *boss, from, speed, gravity);
        }
    }
    for (const BossGates* gates : BossController::Instance->bossGates) {
        if (gates == nullptr || gates->triggered) {
            continue;
        }
        const Arena arena = arenaOf(scene, *gates);
        const float ahead = arena.left - from.x;
        if (ahead > 0.0f && ahead < kApproachRange) {
            const Vec2 mouth{arena.left + kMouthDepth, arena.floor + kMouthHeight};
            return Move{false, arcTo(from, mouth, speed, gravity)};
        }
    }
    return std::nullopt;
}

} // namespace Game::BossTactics
