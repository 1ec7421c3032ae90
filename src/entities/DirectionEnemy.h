#pragma once
// A direction enemy: touching it stops the player and flings it off in a random direction.

#include "entities/BounceEntity.h"

namespace Entities {

class DirectionEnemy : public BounceEntity {
public:
    void Bounce(Player::PlayerMovement& player) override;
    int GetScore() const override;
};

} // namespace Entities
