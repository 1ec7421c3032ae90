/*
 * Passes SpikeAct its pass condition: either the spike crusher or an auto-bounce is enough.
 */
#include "entities/SpikeEntity.h"

#include "player/PlayerMovement.h"

namespace Entities {

int SpikeEntity::GetScore() const {
    return 400;
}

void SpikeEntity::Act(Player::PlayerMovement& player, bool isPlayer) {
    SpikeAct(player, isPlayer, player.GetSpikeCrusher() || player.autoBounce.autoBouncing);
}

} // namespace Entities
