/*
 * Ties the shared pickup steps to the pentagon flag, ignoring colliders off the "Player" layer.
 */
#include "world/Pentagon.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "save/PlayerSave.h"

bool& Pentagon::Flag(Game::PlayerSave& state) const {
    return state.pentagon;
}

bool Pentagon::TakenBy(const platform::Collider& other) const {
    return other.gameObject().isOnLayer("Player");
}
