#pragma once
// What every bounceable entity offers the hitter: its reaction, its base points and its hit colour.
// It stands with the player, whose hits ask it, so the entities include the player and not back.

#include "platform/core/Color.h"

namespace Player {
class PlayerMovement;
}

namespace Entities {

class IEntity {
public:
    virtual ~IEntity() = default;
    /// The entity's whole reaction to a hit; isPlayer is true when the player's body made it.
    virtual void Act(Player::PlayerMovement& player, bool isPlayer) = 0;
    /// The colour of the entity's own sprite, for the hit effect.
    virtual platform::Color GetColor() const = 0;
    /// Base points of a hit.
    virtual int GetScore() const = 0;
};

} // namespace Entities
