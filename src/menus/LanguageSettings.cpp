/*
 * Keeps the choice as a language code in the options, applies and saves it, then tints the button
 * whose position matches that code.
 */
#include "menus/LanguageSettings.h"

#include "menus/MenuTints.h"
#include "menus/OptionsManager.h"
#include "platform/text/Language.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace Menus {

void LanguageSettings::onEnable() {
    if (systemCaption != nullptr) {
        systemCaption->setText(
            {"System: {0}", {platform::Words::verbatim(std::string(platform::systemLanguage().name))}});
    }
    ShowChoice();
}

void LanguageSettings::Choose(std::string_view code) {
    OptionsManager* manager = OptionsManager::Instance;
    if (manager == nullptr) {
        return;
    }
    manager->options.language.code = std::string(code);
    manager->Apply();
    manager->Save();
    ShowChoice();
}

void LanguageSettings::ShowChoice() {
    const OptionsManager* manager = OptionsManager::Instance;
    if (manager == nullptr) {
        return;
    }
    const std::string& chosen = manager->options.language.code;
    const auto all = platform::languages();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Button 0 stands for the empty code and button i for language i - 1, so button 3 is
        // chosen when all[2] has the stored code. A button past the end of the list is never
        // chosen.
        const bool isChosen = i == 0 ? chosen.empty() : i - 1 < all.size() && all[i - 1].code == chosen;
        if (buttons[i] != nullptr) {
            buttons[i]->setColor(isChosen ? kChosen : kUnchosen);
        }
    }
}

} // namespace Menus
