#include "menus/RunScreens.h"

#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"
#include "save/SaveManager.h"

#include <string>

namespace Menus {

platform::GameObject* RunScreens::openMenu() const {
    for (auto it = menuScreens.rbegin(); it != menuScreens.rend(); ++it) {
        platform::GameObject* o = scene().get(*it);
        if (o != nullptr && o->activeSelf()) {
            return o;
        }
    }
    return nullptr;
}

bool RunScreens::CloseMenu() {
    platform::GameObject* menu = openMenu();
    if (menu == nullptr) {
        return false;
    }
    menu->setActive(false);
    return true;
}

void RunScreens::onUpdate() {
    const Game::GameController* game = Game::GameController::Instance;
    if (game == nullptr) {
        return;
    }
    const bool menu = openMenu() != nullptr;
    const bool showSummary = !game->lobby && !game->playing;
    scene().setActive(lobbyPanel, game->lobby && !menu);
    scene().setActive(summaryPanel, showSummary && !menu);
    if (menu != menuWasOpen_) {
        // The start button belongs to the lobby and the summary; a menu screen hides it while open.
        if (menu) {
            const platform::GameObject* start = scene().get(game->startButton);
            startWasShown_ = start != nullptr && start->activeSelf();
            scene().setActive(game->startButton, false);
        } else if (startWasShown_) {
            scene().setActive(game->startButton, true);
        }
        menuWasOpen_ = menu;
    }
    if (showSummary && !summaryShown_) {
        fillSummary();
    }
    summaryShown_ = showSummary;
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
