/*
 * Works out afresh each frame, from Run::RunState and the menu screens, which screen is up, and
 * sets the layers to match. onLateUpdate asks screen(), switches each layer on or off, then hands
 * the same answer to placeStart. No screen is remembered between frames, so CloseMenu need only
 * deactivate its menu: the next late update brings the lobby panel back.
 */
#include "menus/RunScreens.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "run/RunState.h"

namespace Menus {

// Open menu screens count only without a run or with its lobby flag set; otherwise playing alone
// chooses between Run and Summary.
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
    placeStart(up);
}

// Needs a RunState, which onLateUpdate has checked for. Menu and Run have no place, so the button
// then stays under its last parent.
void RunScreens::placeStart(Screen up) {
    const Run::RunState* run = Run::RunState::Instance;
    platform::GameObject* start = scene().get(run->startButton);
    platform::GameObject* place = nullptr;
    if (up == Screen::Lobby) {
        place = scene().get(lobbyStart);
    } else if (up == Screen::Summary) {
        place = scene().get(summaryStart);
    }
    if (start == nullptr || place == nullptr || start->parent() == place) {
        return;
    }
    start->setParent(place);
    // It fills its place, at no offset of its own.
    start->setLocalPosition({});
}

} // namespace Menus
