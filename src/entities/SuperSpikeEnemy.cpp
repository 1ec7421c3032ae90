/*
 * Applies the shared spike rule with its own upgrade check; an auto-bounce also gets the player
 * through.
 */
#include "entities/SuperSpikeEnemy.h"

#include "player/PlayerMovement.h"

namespace Entities {

int SuperSpikeEnemy::GetScore() const {
    return 1200;
}

void SuperSpikeEnemy::Act(Player::PlayerMovement& player, bool isPlayer) {
    SpikeAct(player, isPlayer, player.GetSuperSpikeCrusher() || player.autoBounce.autoBouncing);
}

} // namespace Entities
