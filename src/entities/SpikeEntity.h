#pragma once
// A spike: deadly to touch unless the spike crusher was bought or the player is auto-bouncing.

#include "entities/KillEntity.h"

namespace Entities {

class SpikeEntity : public KillEntity {
public:
    void Act(Player::PlayerMovement& player, bool isPlayer) override;
    int GetScore() const override;
};

} // namespace Entities
