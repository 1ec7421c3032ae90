/*
 * Heals the player by a fixed 100 as its special reaction.
 */
#include "entities/HealEntity.h"

#include "player/PlayerMovement.h"

namespace Entities {

void HealEntity::SpecificAct(Player::PlayerMovement& player) {
    constexpr int kHealerHeal = 100;
    player.Heal(kHealerHeal);
}

} // namespace Entities
