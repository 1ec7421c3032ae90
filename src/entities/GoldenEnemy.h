#pragma once
// A golden enemy: worth many points, and it rings a coin when hit.

#include "entities/BounceEntity.h"

namespace Entities {

class GoldenEnemy : public BounceEntity {
public:
    int GetScore() const override;

protected:
    void SpecificAct(Player::PlayerMovement& player) override;
};

} // namespace Entities
