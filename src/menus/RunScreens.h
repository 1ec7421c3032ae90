#pragma once
// Which screen is up: the lobby panel in the lobby, the run summary after a death, neither during a
// run. A menu screen opened from the lobby (first start, settings, statistics, ...) takes the
// lobby's place, start button included, until it is closed: screens open and close by being
// activated and deactivated.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <vector>

namespace platform {
class GameObject;
}

namespace Menus {

class RunScreens : public platform::Behaviour {
public:
    platform::ObjectHandle lobbyPanel;
    platform::ObjectHandle summaryPanel;
    /// Screens opened from the lobby, in the order they stack (later ones on top); while one is
    /// active the lobby panel and start button hide.
    std::vector<platform::ObjectHandle> menuScreens;

    /// The open menu screen on top, or nullptr.
    platform::GameObject* openMenu() const;
    /// Closes the menu screen on top; false when none is open.
    bool CloseMenu();

protected:
    void onUpdate() override;

private:
    bool menuWasOpen_ = false;
    bool startWasShown_ = false;
};

} // namespace Menus
