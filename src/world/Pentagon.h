#pragma once
// The pentagon shape, taken by the player only.

#include "world/ShapePickup.h"

class Pentagon : public ShapePickup {
protected:
    bool& Flag(Game::PlayerSave& state) const override;
    bool TakenBy(const platform::Collider& other) const override;
};
