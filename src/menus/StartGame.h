#pragma once
// The first-start screen, shown once on a new save: the player picks a graphics mode (previewed at
// once) and a control direction, then continues to the lobby. Neither graphics mode shows chosen
// until the player picks one, and Continue waits for that, saying so under the questions (a press
// on it before then sounds the refusal and brings the line to full strength); the controls may stay
// at their default, pull.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

#include <string_view>

namespace platform {
class Image;
class TextLabel;
} // namespace platform

namespace Menus {

class StartGame : public platform::Behaviour {
public:
    /// The normal menu, shown when this screen closes.
    platform::ObjectHandle defaultUI;
    platform::Image* pBtn = nullptr;
    platform::Image* gBtn = nullptr;
    platform::Image* pullBtn = nullptr;
    platform::Image* pushBtn = nullptr;
    platform::Image* startBtn = nullptr;
    /// Why Continue waits; hidden once a graphics mode is chosen.
    platform::TextLabel* waitNotice = nullptr;
    static constexpr const char* kWaitWords = "Choose GRAPHICS or PERFORMANCE to continue";
    bool perf = false;
    bool pull = false;
    bool selectedG = false;
    bool selectedC = false;

    /// "perf" or "grap"; anything else chooses nothing but still previews the current mode.
    void SelectButton(std::string_view c);
    /// "pull" or "push".
    void SelectControls(std::string_view c);
    /// Stores the choices and closes the screen, once a graphics mode was chosen.
    void GoToLobby();

protected:
    void onStart() override;

private:
    void close();
};

} // namespace Menus
