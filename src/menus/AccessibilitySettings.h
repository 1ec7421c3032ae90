#pragma once
// The accessibility screen, reached from the settings screen: screen shake and flashing (full,
// reduced to a third, off), the enemies' colour-safe palette and the text size. Each choice is put
// into effect and stored at once.

#include "platform/core/Behaviour.h"
#include "save/Options.h"

#include <array>

namespace platform {
class Image;
}

namespace Menus {

class AccessibilitySettings : public platform::Behaviour {
public:
    /// The choice buttons, in the order of their choices (full, reduced, off; standard, colour-safe;
    /// normal, large); the chosen one is tinted chosen, the others unchosen.
    std::array<platform::Image*, 3> shakeButtons{};
    std::array<platform::Image*, 3> flashButtons{};
    std::array<platform::Image*, 2> paletteButtons{};
    std::array<platform::Image*, 2> textButtons{};

    void SetShake(Game::EffectLevel level);
    void SetFlashing(Game::EffectLevel level);
    void SetColourSafe(bool safe);
    void SetTextSize(Game::TextSize size);
    /// Tints the buttons after the options.
    void ShowChoices();

protected:
    void onEnable() override;

private:
    /// Sets one option, puts it into effect, stores it and shows it.
    template <class T> void choose(T Game::Options::*option, T value);
    void changed();
};

} // namespace Menus
