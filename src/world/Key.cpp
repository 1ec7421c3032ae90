/*
 * Records a key in the save when the player touches it, then announces and removes it.
 */
#include "world/Key.h"

#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "save/SaveManager.h"
#include "world/PickupMessage.h"

void Key::onTriggerEnter(platform::Collider& other) {
    if (!other.gameObject().isOnLayer("Player") || SaveManager::Instance == nullptr ||
        gameObject().destroyed()) {
        // The destroyed() check keeps a second contact from saving and announcing the same key
        // again.
        return;
    }
    Game::PlayerSave& state = SaveManager::Instance->state;
    if (keyNr == 1) {
        state.key = true;
    } else if (keyNr == 2) {
        state.key2 = true;
    } else if (keyNr == 3) {
        state.key3 = true;
    }
    SaveManager::Instance->Save();
    announcePickup(scene(), scoreFx, gameObject().position(), "You found a key..");
    scene().destroy(gameObject());
}
