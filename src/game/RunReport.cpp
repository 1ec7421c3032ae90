#include "game/RunReport.h"

#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"

namespace Game {

void RunReport::onLateUpdate() {
    const GameController* game = GameController::Instance;
    const bool playing = game != nullptr && game->playing;
    if (wasPlaying_ && !playing) {
        ++runs_;
        const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
        const SpawnEnemies* spawner = SpawnEnemies::Instance;
        out_ << "run " << runs_ << " score " << (Score::Instance != nullptr ? Score::Instance->GetScore() : 0)
             << " distance " << (spawner != nullptr ? spawner->GetDistTravelled() : 0) << " kills "
             << (player != nullptr ? player->kills : 0) << " death "
             << (player != nullptr ? player->deathCause : std::string("unknown")) << std::endl;
    }
    wasPlaying_ = playing;
}

} // namespace Game
