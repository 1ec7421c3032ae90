/*
 * Gives 2000 base points and plays "Coin" as its special reaction.
 */
#include "entities/GoldenEnemy.h"

namespace Entities {

int GoldenEnemy::GetScore() const {
    return 2000;
}

void GoldenEnemy::SpecificAct(Player::PlayerMovement&) {
    Play("Coin");
}

} // namespace Entities
