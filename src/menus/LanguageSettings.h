#pragma once
// The language screen, reached from the settings screen: the system's language (named as the
// system gives it) or one of the game's languages, each named in its own words. A choice shows at
// once, every label written again in it, and is kept with the options.

#include "platform/core/Behaviour.h"

#include <string_view>
#include <vector>

namespace platform {
class Image;
class TextLabel;
} // namespace platform

namespace Menus {

class LanguageSettings : public platform::Behaviour {
public:
    /// The system's choice first, then one button a language in the order of platform::languages().
    std::vector<platform::Image*> buttons;
    /// The system choice's caption, which names the system's language.
    platform::TextLabel* systemCaption = nullptr;

    /// Shows the language of that code; empty follows the system's.
    void Choose(std::string_view code);
    /// Tints the chosen button, the others unchosen.
    void ShowChoice();

protected:
    void onEnable() override;
};

} // namespace Menus
