#pragma once
// The player's desktop options in the scene: read from the store when created, applied to the sound
// before the first frame, and saved at once whenever the settings screen changes one.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"
#include "save/Options.h"

namespace Menus {

class OptionsManager : public platform::Behaviour, public platform::UniqueInstance<OptionsManager> {
public:
    Game::Options options;

    /// Puts the options into effect: music playing or stopped, effects muted or not, both volumes.
    void Apply();
    /// Stores the options.
    void Save();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};

} // namespace Menus
