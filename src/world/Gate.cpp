/*
 * Decides at the moment of entry whether the wall stops the player, by comparing the saved current
 * shape with the gate's key. The colour and the collision rule follow from that one result, so
 * they agree.
 */
#include "world/Gate.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "save/SaveManager.h"

void Gate::onStart() {
    openColor = {0.0f, 1.0f, 0.0f, 0.4f};
    closedColor = {1.0f, 0.0f, 0.0f, 0.4f};
    sprite = gameObject().getComponent<platform::SpriteRenderer>();
    if (sprite != nullptr) {
        // Opaque red shows until the first entry; both entry colours are translucent.
        sprite->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    }
    // The wall is the solid box; the entry zone is the trigger box on the same object.
    for (platform::BoxCollider* box : gameObject().getComponents<platform::BoxCollider>()) {
        if (!box->isTrigger()) {
            boxCollider = box;
        }
    }
}

void Gate::onTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().isOnLayer("Player") || SaveManager::Instance == nullptr) {
        return;
    }
    const bool b = SaveManager::Instance->state.currentShape == gateKey;
    if (sprite != nullptr) {
        sprite->setColor(b ? openColor : closedColor);
    }
    if (boxCollider != nullptr) {
        // Passing b rather than true also restores the collision when a player who once matched
        // comes back in another shape.
        engine().physics().ignoreCollision(*boxCollider, other, b);
    }
}
