#pragma once
// A healer: a hit refills the player's health well beyond the usual hit heal.

#include "entities/BounceEntity.h"

namespace Entities {

class HealEntity : public BounceEntity {
protected:
    void SpecificAct(Player::PlayerMovement& player) override;
};

} // namespace Entities
