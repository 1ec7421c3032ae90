/*
 * Hides the wall on contact when the key flag with its own number is set; the flag is only read,
 * so the key is not used up.
 */
#include "world/KeyHole.h"

#include "audio/AudioManager.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"
#include "save/SaveManager.h"

void KeyHole::Restart() {
    gameObject().setActive(true);
    scene().setActive(warp, true);
}

void KeyHole::onCollisionEnter(const platform::Collision& collision) {
    if (collision.other == nullptr || !collision.other->isOnLayer("Player") ||
        SaveManager::Instance == nullptr) {
        return;
    }
    const Game::PlayerSave& state = SaveManager::Instance->state;
    const bool hasKey =
        (keyHoleNr == 1 && state.key) || (keyHoleNr == 2 && state.key2) || (keyHoleNr == 3 && state.key3);
    if (hasKey) {
        // Deactivated rather than destroyed, so that Restart can bring the same object back.
        gameObject().setActive(false);
        Audio::AudioManager::PlayIfPresent("Cash");
    }
}
