#pragma once
// Which screen is up: the lobby, a menu screen opened from it, a run, or the summary of the run just
// ended. Each screen owns a layer of the interface, one object that it shows and hides as one, and
// nothing else decides whether a layer is up:
// - the lobby panel, in the lobby; a menu screen opened from the lobby (first start, settings,
//   statistics, ...) takes its place, start button included, until it is closed: menu screens open
//   and close by being activated and deactivated;
// - the run's layer (score, combo, best, health, the record, a boss's bar and lines), during the run
//   and its summary; leaving the run for the lobby takes all of it away. Within it the play layer
//   (the boss's bar and lines) stands only while the run is played, and the record (with "NEW
//   BEST!") only once it is over, so neither outlives its moment;
// - the run summary's card, after a death.
// The start button belongs to the lobby and the summary: each keeps a place for it (in the lobby's
// column, on the summary card's foot), and the button moves into the place of the screen that is up,
// so it never stands on the world's ground.
// The layers are set after every other update of the frame, so that a frame never draws the layers
// of the screen before it.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <cstdint>
#include <vector>

namespace platform {
class GameObject;
}

namespace Menus {

class RunScreens : public platform::Behaviour {
public:
    platform::ObjectHandle lobbyPanel;
    platform::ObjectHandle summaryPanel;
    platform::ObjectHandle runLayer;
    platform::ObjectHandle playLayer;
    platform::ObjectHandle record;
    /// The places the lobby panel and the summary's card keep for the start button.
    platform::ObjectHandle lobbyStart;
    platform::ObjectHandle summaryStart;
    /// Screens opened from the lobby, in the order they stack (later ones on top); while one is
    /// active the lobby panel, and the start button in it, hide.
    std::vector<platform::ObjectHandle> menuScreens;

    /// The open menu screen on top, or nullptr.
    platform::GameObject* openMenu() const;
    /// Closes the menu screen on top; false when none is open.
    bool CloseMenu();

protected:
    void onLateUpdate() override;

private:
    enum class Screen : std::uint8_t { Lobby, Menu, Run, Summary };
    /// The screen the run's state and the open menus make now.
    Screen screen() const;
    /// Moves the start button into the place the screen that is up keeps for it, if it has one.
    void placeStart(Screen up);
};

} // namespace Menus
