#include "menus/RunScreens.h"

#include "game/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace Menus {

RunScreens::Screen RunScreens::screen() const {
    const Game::GameController* game = Game::GameController::Instance;
    if (game == nullptr || game->lobby) {
        return openMenu() != nullptr ? Screen::Menu : Screen::Lobby;
    }
    return game->playing ? Screen::Run : Screen::Summary;
}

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

void RunScreens::onLateUpdate() {
    const Game::GameController* game = Game::GameController::Instance;
    if (game == nullptr) {
        return;
    }
    const Screen up = screen();
    scene().setActive(lobbyPanel, up == Screen::Lobby);
    scene().setActive(runLayer, up == Screen::Run || up == Screen::Summary);
    scene().setActive(playLayer, up == Screen::Run);
    scene().setActive(record, up == Screen::Summary);
    scene().setActive(summaryPanel, up == Screen::Summary);
    const bool menu = openMenu() != nullptr;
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
}

} // namespace Menus
