#pragma once
// The blob shape: whatever touches it takes it, an enemy or a missile as well as the player.

#include "world/ShapePickup.h"

class Blob : public ShapePickup {
protected:
    bool& Flag(Game::PlayerSave& state) const override;
    bool TakenBy(const platform::Collider& other) const override;
};
