#pragma once
// A killing entity (the black hole): touching it ends the run unless the player is auto-bouncing;
// a missile or explosion removes it without any effect. The spikes build on it.

#include "entities/BounceEntity.h"

namespace Entities {

class KillEntity : public BounceEntity {
public:
    void Act(Player::PlayerMovement& player, bool isPlayer) override;
    int GetScore() const override;

protected:
    /// The spikes' rule: the player's body is bounced when letThrough is set and killed otherwise;
    /// every hit that does not kill heals a little.
    void SpikeAct(Player::PlayerMovement& player, bool isPlayer, bool letThrough);
};

} // namespace Entities
