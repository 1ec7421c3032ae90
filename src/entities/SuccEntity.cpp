/*
 * Replaces the usual bounce with a capture, slam and drain, all skipped when the player ignores
 * bounces or has no body.
 */
#include "entities/SuccEntity.h"

#include "platform/core/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"

namespace Entities {

void SuccEntity::Bounce(Player::PlayerMovement& player) {
    constexpr float kSlam = -1000.0f;
    constexpr float kDrain = 10000.0f;
    platform::RigidBody* body = player.GetRb();
    if (player.contacts.ignoreBounce || body == nullptr) {
        return;
    }
    player.gameObject().setPosition(gameObject().position());
    // Clears the incoming speed so that it does not add to the slam.
    body->setVelocity({0.0f, 0.0f});
    body->addForce({0.0f, kSlam});
    player.DamagePlayer(kDrain);
}

} // namespace Entities
