#pragma once
// A determined-direction enemy: it pulls the player onto itself and launches it along its own facing,
// so its look (an arrow) tells where the player will go.

#include "entities/BounceEntity.h"

namespace Entities {

class DeterminedDirEnemy : public BounceEntity {
public:
    void Bounce(Player::PlayerMovement& player) override;
    int GetScore() const override;

protected:
    void onStart() override;
};

} // namespace Entities
