#pragma once
// A super-duper spike: no upgrade lets the player through; only the player's own refusal to die does.

#include "entities/KillEntity.h"

namespace Entities {

class SuperDuperSpikeEnemy : public KillEntity {
public:
    void Act(Player::PlayerMovement& player, bool isPlayer) override;
    int GetScore() const override;
};

} // namespace Entities
