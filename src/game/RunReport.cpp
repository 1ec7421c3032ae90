#include "game/RunReport.h"

#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/GameObject.h"
#include "player/PlayerMovement.h"
#include "progression/LevelController.h"
#include "progression/Score.h"
#include "save/SaveManager.h"

#include <string>

namespace Game {

void RunReport::onLateUpdate() {
    const GameController* game = GameController::Instance;
    const bool playing = game != nullptr && game->playing;
    if (wasPlaying_ && !playing) {
        ++runs_;
        const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
        writeFigures("run " + std::to_string(runs_));
        writeProgress();
        out_ << " death " << (player != nullptr ? player->deathCause : std::string("unknown")) << std::endl;
    }
    wasPlaying_ = playing;
}

void RunReport::writeStop() {
    writeFigures("stopped");
    if (const Player::PlayerMovement* player = Player::PlayerMovement::Instance) {
        const platform::Vec2 p = player->gameObject().position();
        out_ << " at " << p.x << " " << p.y;
    }
    out_ << std::endl;
}

void RunReport::writeProgress() {
    const LevelController* summary = LevelController::Instance;
    const SaveManager* save = SaveManager::Instance;
    out_ << " xp " << (summary != nullptr ? static_cast<long long>(summary->xpGained) : 0LL) << " level "
         << (save != nullptr ? save->state.GetLevel() : 0) << " money "
         << (save != nullptr ? save->state.money : 0);
}

void RunReport::writeFigures(const std::string& heading) {
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    const SpawnEnemies* spawner = SpawnEnemies::Instance;
    out_ << heading << " score " << (Score::Instance != nullptr ? Score::Instance->GetScore() : 0)
         << " distance " << (spawner != nullptr ? spawner->GetDistTravelled() : 0) << " kills "
         << (player != nullptr ? player->kills : 0);
}

} // namespace Game
