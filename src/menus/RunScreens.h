#pragma once
// Which screen is up: the lobby panel in the lobby, the run summary after a death, neither during a
// run. The summary shows the run's figures as it opens. Screens opened from the lobby (the shop,
// customisation) take the lobby panel's place, and the start button's, until they are closed.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <vector>

namespace platform {
class TextLabel;
}

namespace Menus {

class RunScreens : public platform::Behaviour {
public:
    platform::ObjectHandle lobbyPanel;
    platform::ObjectHandle summaryPanel;
    platform::TextLabel* summaryScore = nullptr;
    platform::TextLabel* summaryDetails = nullptr;
    /// The screens that can be opened from the lobby; at most one is open at a time.
    std::vector<platform::ObjectHandle> lobbyTabs;
    /// Shown in the lobby while no tab is open.
    platform::ObjectHandle startButton;

    /// Opens one of the lobby's tabs in place of the lobby panel.
    void OpenTab(platform::ObjectHandle tab);
    /// Closes the open tab and shows the lobby panel again.
    void CloseTab();
    /// The open tab, or a null handle.
    platform::ObjectHandle openTab() const { return openTab_; }

protected:
    void onUpdate() override;

private:
    void fillSummary();
    void showTabs(bool inLobby);
    bool summaryShown_ = false;
    platform::ObjectHandle openTab_;
};

} // namespace Menus
