#pragma once
// Which screen is up: the lobby panel in the lobby, the run summary after a death, neither during a
// run. A menu screen opened from the lobby (statistics, ...) takes the lobby's place, start button
// included, until it is closed.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <vector>

namespace Menus {

class RunScreens : public platform::Behaviour {
public:
    platform::ObjectHandle lobbyPanel;
    platform::ObjectHandle summaryPanel;
    /// Screens opened from the lobby; while one is active the lobby panel and start button hide.
    std::vector<platform::ObjectHandle> menuScreens;
    /// Objects outside the lobby panel that show and hide with it (the buttons that open menus).
    std::vector<platform::ObjectHandle> lobbyEntries;

protected:
    void onUpdate() override;

private:
    bool menuOpen() const;

    bool menuWasOpen_ = false;
    bool startWasShown_ = false;
};

} // namespace Menus
