#pragma once
// The player's desktop options in the scene: read from the store when created, applied before the
// first frame, and saved at once whenever a settings screen changes one. Applying reaches the sound,
// the scene's effects context (the strengths of the shake and of the flashes and colour fringe, the
// enemies' palette), the text size, the keys and the language.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"
#include "save/Options.h"

namespace Menus {

class OptionsManager : public platform::Behaviour, public platform::UniqueInstance<OptionsManager> {
public:
    Game::Options options;

    /// Puts the options into effect at once: music playing or stopped, effects muted or not, both
    /// volumes, shake and flash strengths, the enemies' palette (entities in the world repainted).
    void Apply();
    /// Stores the options.
    void Save();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};

} // namespace Menus
