/*
 * Replaces the base's upward push with a fling whose direction is drawn anew at each touch.
 */
#include "entities/DirectionEnemy.h"

#include "platform/core/Engine.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"

namespace Entities {

int DirectionEnemy::GetScore() const {
    return 500;
}

void DirectionEnemy::Bounce(Player::PlayerMovement& player) {
    constexpr float kFling = 1500.0f;
    platform::RigidBody* body = player.GetRb();
    if (player.contacts.ignoreBounce || body == nullptr) {
        return;
    }
    body->setVelocity({0.0f, 0.0f});
    platform::Random& random = engine().random();
    const float x = random.range(-1.0f, 1.0f);
    const float y = random.range(-1.0f, 1.0f);
    // Normalising makes the force independent of the draw's length: (0.3, 0.4) becomes (0.6, 0.8),
    // a force of (900, 1200).
    body->addForce(platform::Vec2{x, y}.normalized() * kFling);
    Play("DirChange");
}

} // namespace Entities
