#pragma once
// A gravity enemy: a hit switches the player's gravity off for a while.

#include "entities/BounceEntity.h"

namespace Entities {

class GravityEnemy : public BounceEntity {
public:
    int GetScore() const override;

protected:
    void SpecificAct(Player::PlayerMovement& player) override;
};

} // namespace Entities
