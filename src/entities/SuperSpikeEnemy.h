#pragma once
// A super spike: like the spike, but only the super spike crusher lets the player through.

#include "entities/KillEntity.h"

namespace Entities {

class SuperSpikeEnemy : public KillEntity {
public:
    void Act(Player::PlayerMovement& player, bool isPlayer) override;
    int GetScore() const override;
};

} // namespace Entities
