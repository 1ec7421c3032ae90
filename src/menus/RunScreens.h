#pragma once
// Which screen is up: the lobby panel in the lobby, the run summary after a death, neither during a
// run. The summary shows the run's figures as it opens.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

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

protected:
    void onUpdate() override;

private:
    void fillSummary();
    bool summaryShown_ = false;
};

} // namespace Menus
