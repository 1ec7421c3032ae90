#include "game/RunReport.h"

#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/GameObject.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"

#include <string>

namespace Game {

void RunReport::onLateUpdate() {
    const GameController* game = GameController::Instance;
    const bool playing = game != nullptr && game->playing;
    if (wasPlaying_ && !playing) {
        ++runs_;
        writeRun(("run " + std::to_string(runs_)).c_str());
    }
    wasPlaying_ = playing;
}

void RunReport::writeStop() {
    writeRun("stopped");
}

void RunReport::writeRun(const char* heading) {
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    const SpawnEnemies* spawner = SpawnEnemies::Instance;
    out_ << heading << " score " << (Score::Instance != nullptr ? Score::Instance->GetScore() : 0)
         << " distance " << (spawner != nullptr ? spawner->GetDistTravelled() : 0) << " kills "
         << (player != nullptr ? player->kills : 0);
    if (heading[0] == 'r') {
        out_ << " death " << (player != nullptr ? player->deathCause : std::string("unknown"));
    } else if (player != nullptr) {
        const platform::Vec2 p = player->gameObject().position();
        out_ << " at " << p.x << " " << p.y;
    }
    out_ << std::endl;
}

} // namespace Game
