#include "entities/GravityEnemy.h"

#include "player/PlayerMovement.h"

namespace Entities {

int GravityEnemy::GetScore() const {
    return 1000;
}

void GravityEnemy::SpecificAct(Player::PlayerMovement&) {
    // The gravity change always goes to the one player, whoever made the hit.
    if (Player::PlayerMovement::Instance != nullptr) {
        Player::PlayerMovement::Instance->ChangeGravity();
    }
}

} // namespace Entities
