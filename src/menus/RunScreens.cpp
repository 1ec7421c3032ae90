#include "menus/RunScreens.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "run/RunState.h"

namespace Menus {

RunScreens::Screen RunScreens::screen() const {
    const Run::RunState* run = Run::RunState::Instance;
    if (run == nullptr || run->lobby) {
        return openMenu() != nullptr ? Screen::Menu : Screen::Lobby;
    }
    return run->playing ? Screen::Run : Screen::Summary;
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
    const Run::RunState* run = Run::RunState::Instance;
    if (run == nullptr) {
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
            const platform::GameObject* start = scene().get(run->startButton);
            startWasShown_ = start != nullptr && start->activeSelf();
            scene().setActive(run->startButton, false);
        } else if (startWasShown_) {
            scene().setActive(run->startButton, true);
        }
        menuWasOpen_ = menu;
    }
}

} // namespace Menus
