#include "player/Explosion.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"

namespace Player {

void Explosion::onTriggerEnter(platform::Collider& other) {
    // A collider may sit on a child of the body it belongs to; the hit concerns the whole body.
    const platform::RigidBody* body = other.attachedRigidBody();
    platform::GameObject& object = body != nullptr ? body->gameObject() : other.gameObject();
    if (object.destroyed()) {
        return;
    }
    if (object.isOnLayer("Enemy")) {
        if (PlayerMovement::Instance != nullptr) {
            PlayerMovement::Instance->HitEntity(object, false, false);
        }
    } else if (object.compareTag("EnemyMissile")) {
        // The whole missile goes: without its collider it would fly on as a ghost.
        scene().destroy(object);
    }
}

void Explosion::onUpdate() {
    platform::GameObject* holder = gameObject().parent();
    if (holder == nullptr || holder->childCount() != 1) {
        return;
    }
    if (platform::GameObject* root = holder->parent()) {
        scene().destroy(*root);
    }
}

} // namespace Player
