#pragma once
// Which screen is up: the lobby panel in the lobby, the run summary after a death, neither during a
// run. The summary shows the run's figures as it opens. A menu screen opened from the lobby (the
// first start, settings, about, ...) takes the lobby's place, start button included, until it is
// closed: screens open and close by being activated and deactivated.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <vector>

namespace platform {
class GameObject;
class TextLabel;
} // namespace platform

namespace Menus {

class RunScreens : public platform::Behaviour {
public:
    platform::ObjectHandle lobbyPanel;
    platform::ObjectHandle summaryPanel;
    platform::TextLabel* summaryScore = nullptr;
    platform::TextLabel* summaryDetails = nullptr;
    /// Screens opened from the lobby; while one is active the lobby panel and start button hide.
    std::vector<platform::ObjectHandle> menuScreens;

    /// The last active menu screen (the one on top), or nullptr.
    platform::GameObject* openMenu() const;
    /// Closes the menu screen on top; false when none is open.
    bool CloseMenu();

protected:
    void onUpdate() override;

private:
    void fillSummary();
    bool summaryShown_ = false;
    bool menuWasOpen_ = false;
    bool startWasShown_ = false;
};

} // namespace Menus
