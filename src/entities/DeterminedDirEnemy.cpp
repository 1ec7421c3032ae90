/*
 * Launches the touching player along the entity's rotation, in place of the base's upward push.
 * onStart sets the rotation that Bounce later reads.
 */
#include "entities/DeterminedDirEnemy.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"

#include <cmath>
#include <numbers>

namespace Entities {

int DeterminedDirEnemy::GetScore() const {
    return 600;
}

void DeterminedDirEnemy::onStart() {
    ApplyLook();
    // Two turns: the second spreads the facing over the whole circle.
    platform::Random& random = engine().random();
    gameObject().setRotation(gameObject().rotation() + static_cast<float>(random.range(0, 180)));
    gameObject().setRotation(gameObject().rotation() + static_cast<float>(random.range(0, 360)));
}

void DeterminedDirEnemy::Bounce(Player::PlayerMovement& player) {
    constexpr float kFling = 1500.0f;
    platform::RigidBody* body = player.GetRb();
    if (player.contacts.ignoreBounce || body == nullptr) {
        return;
    }
    player.gameObject().setPosition(gameObject().position());
    // The old velocity is dropped so that the fling alone sets the course.
    body->setVelocity({0.0f, 0.0f});
    // The cosine and sine need radians: a rotation of 0 gives a force of (1500, 0), and 90 degrees
    // gives about (0, 1500).
    const float radians = gameObject().rotation() * std::numbers::pi_v<float> / 180.0f;
    body->addForce(platform::Vec2{std::cos(radians), std::sin(radians)} * kFling);
    Play("DirChange");
}

} // namespace Entities
