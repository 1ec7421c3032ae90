/*
 * Always passes SpikeAct a refusal, so even an auto-bouncing body goes to KillPlayer.
 */
#include "entities/SuperDuperSpikeEnemy.h"

#include "player/PlayerMovement.h"

namespace Entities {

int SuperDuperSpikeEnemy::GetScore() const {
    return 2500;
}

void SuperDuperSpikeEnemy::Act(Player::PlayerMovement& player, bool isPlayer) {
    SpikeAct(player, isPlayer, false);
}

} // namespace Entities
