/*
 * Decides what a deadly touch does: the plain rule spares an auto-bouncing player, while SpikeAct
 * lets subclasses supply their own condition.
 */
#include "entities/KillEntity.h"

#include "player/PlayerMovement.h"

namespace Entities {

int KillEntity::GetScore() const {
    return 1;
}

void KillEntity::Act(Player::PlayerMovement& player, bool isPlayer) {
    if (isPlayer && !player.autoBounce.autoBouncing) {
        player.KillPlayer("black hole");
    }
}

void KillEntity::SpikeAct(Player::PlayerMovement& player, bool isPlayer, bool letThrough) {
    if (isPlayer) {
        if (!letThrough) {
            player.KillPlayer("spike");
            return;
        }
        Bounce(player);
    }
    // Reached by a bounced player and by non-player hits, which heal without a bounce.
    player.Heal(kHitHeal);
}

} // namespace Entities
