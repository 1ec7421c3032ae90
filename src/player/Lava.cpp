/*
 * Both enter and stay contacts run burn, so a player whom KillPlayer spares at first touch is
 * tried again while contact lasts; enemies are destroyed directly, bypassing HitEntity and its
 * score.
 */
#include "player/Lava.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"
#include "player/PlayerMovement.h"

void Lava::burn(const platform::Collision& collision) {
    platform::GameObject* other = collision.other;
    if (other == nullptr) {
        return;
    }
    if (other->isOnLayer("Player")) {
        if (Player::PlayerMovement::Instance != nullptr) {
            Player::PlayerMovement::Instance->KillPlayer("lava");
        }
    } else if (other->isOnLayer("Enemy")) {
        scene().destroy(*other);
    }
}
