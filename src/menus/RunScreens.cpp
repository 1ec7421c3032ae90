#include "menus/RunScreens.h"

#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"
#include "save/SaveManager.h"

#include <string>

namespace Menus {

void RunScreens::onUpdate() {
    const Game::GameController* game = Game::GameController::Instance;
    if (game == nullptr) {
        return;
    }
    const bool showSummary = !game->lobby && !game->playing;
    if (!game->lobby && openTab_ != platform::ObjectHandle{}) {
        CloseTab();
    }
    scene().setActive(lobbyPanel, game->lobby && openTab_ == platform::ObjectHandle{});
    showTabs(game->lobby);
    scene().setActive(summaryPanel, showSummary);
    if (showSummary && !summaryShown_) {
        fillSummary();
    }
    summaryShown_ = showSummary;
}

void RunScreens::OpenTab(platform::ObjectHandle tab) {
    openTab_ = tab;
    scene().setActive(lobbyPanel, false);
    scene().setActive(startButton, false);
    showTabs(true);
}

void RunScreens::CloseTab() {
    openTab_ = {};
    showTabs(false);
    const Game::GameController* game = Game::GameController::Instance;
    if (game != nullptr && game->lobby) {
        scene().setActive(lobbyPanel, true);
        scene().setActive(startButton, true);
    }
}

void RunScreens::showTabs(bool inLobby) {
    for (const platform::ObjectHandle tab : lobbyTabs) {
        scene().setActive(tab, inLobby && tab == openTab_);
    }
}

void RunScreens::fillSummary() {
    const int score = Score::Instance != nullptr ? Score::Instance->GetScore() : 0;
    const int best = SaveManager::Instance != nullptr ? SaveManager::Instance->state.highScore : 0;
    const int kills =
        Player::PlayerMovement::Instance != nullptr ? Player::PlayerMovement::Instance->kills : 0;
    const int distance =
        Game::SpawnEnemies::Instance != nullptr ? Game::SpawnEnemies::Instance->GetDistTravelled() : 0;
    if (summaryScore != nullptr) {
        summaryScore->setText(std::to_string(score));
    }
    if (summaryDetails != nullptr) {
        summaryDetails->setText("best " + std::to_string(best) + "   kills " + std::to_string(kills) +
                                "   distance " + std::to_string(distance));
    }
}

} // namespace Menus
