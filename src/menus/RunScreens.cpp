#include "menus/RunScreens.h"

#include "game/GameController.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace Menus {

bool RunScreens::menuOpen() const {
    return std::any_of(menuScreens.begin(), menuScreens.end(), [this](platform::ObjectHandle h) {
        const platform::GameObject* o = scene().get(h);
        return o != nullptr && o->activeSelf();
    });
}

void RunScreens::onUpdate() {
    const Game::GameController* game = Game::GameController::Instance;
    if (game == nullptr) {
        return;
    }
    const bool menu = menuOpen();
    scene().setActive(lobbyPanel, game->lobby && !menu);
    for (platform::ObjectHandle entry : lobbyEntries) {
        scene().setActive(entry, game->lobby && !menu);
    }
    scene().setActive(summaryPanel, !game->lobby && !game->playing);
    if (menu != menuWasOpen_) {
        if (menu) {
            const platform::GameObject* start = scene().get(game->startButton);
            startWasShown_ = start != nullptr && start->activeSelf();
            scene().setActive(game->startButton, false);
        } else if (startWasShown_) {
            scene().setActive(game->startButton, true);
        }
        menuWasOpen_ = menu;
    }
}

} // namespace Menus
