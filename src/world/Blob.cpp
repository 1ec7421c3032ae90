/*
 * Ties the shared pickup steps to the blob flag, accepting whatever collider enters.
 */
#include "world/Blob.h"

#include "save/PlayerSave.h"

bool& Blob::Flag(Game::PlayerSave& state) const {
    return state.blob;
}

bool Blob::TakenBy(const platform::Collider&) const {
    return true;
}
