#pragma once
// A succ enemy: it swallows the player, hurls it at the ground and drains all of its health.

#include "entities/BounceEntity.h"

namespace Entities {

class SuccEntity : public BounceEntity {
public:
    void Bounce(Player::PlayerMovement& player) override;
};

} // namespace Entities
