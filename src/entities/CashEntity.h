#pragma once
// A cash enemy: a hit pays money straight into the save, more at higher levels, shown as a pop-up.

#include "entities/BounceEntity.h"

#include <string>

namespace Entities {

class CashEntity : public BounceEntity {
public:
    /// Template of the money pop-up; its first child carries the ScorePop.
    std::string moneyFx;

    int GetScore() const override;
    /// The money paid at a player level (1 to 99): 200 per level, more from level 16, at most 40000.
    static int Payout(int level);

protected:
    void SpecificAct(Player::PlayerMovement& player) override;
};

} // namespace Entities
