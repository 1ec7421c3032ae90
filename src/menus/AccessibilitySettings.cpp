/*
 * Each setter goes through choose, which writes one option through a member pointer; the options
 * are then applied, saved and shown again. No choice is kept here: the tints are worked out from
 * the options manager's values, also whenever the screen is enabled. Without a manager, setting
 * and tinting do nothing.
 */
#include "menus/AccessibilitySettings.h"

#include "menus/MenuTints.h"
#include "menus/OptionsManager.h"
#include "platform/ui/Image.h"

#include <cstddef>
#include <span>

namespace Menus {
namespace {

void tintChoice(std::span<platform::Image* const> buttons, std::size_t chosen) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] != nullptr) {
            buttons[i]->setColor(i == chosen ? kChosen : kUnchosen);
        }
    }
}

} // namespace

void AccessibilitySettings::onEnable() {
    ShowChoices();
}

void AccessibilitySettings::SetShake(Game::EffectLevel level) {
    choose(&Game::Options::screenShake, level);
}

void AccessibilitySettings::SetFlashing(Game::EffectLevel level) {
    choose(&Game::Options::flashing, level);
}

void AccessibilitySettings::SetColourSafe(bool safe) {
    choose(&Game::Options::colourSafeEnemies, safe);
}

void AccessibilitySettings::SetTextSize(Game::TextSize size) {
    choose(&Game::Options::textSize, size);
}

template <class T> void AccessibilitySettings::choose(T Game::Options::*option, T value) {
    if (OptionsManager::Instance != nullptr) {
        OptionsManager::Instance->options.*option = value;
        changed();
    }
}

// Relies on choose having found the manager, so it does not check again.
void AccessibilitySettings::changed() {
    OptionsManager::Instance->Apply();
    OptionsManager::Instance->Save();
    ShowChoices();
}

void AccessibilitySettings::ShowChoices() {
    const OptionsManager* manager = OptionsManager::Instance;
    if (manager == nullptr) {
        return;
    }
    const Game::Options& o = manager->options;
    // The option's numeric value is the button's index, so the enumerators must keep the order of
    // the buttons; for the palette, false is button 0 and true is button 1.
    tintChoice(shakeButtons, static_cast<std::size_t>(o.screenShake));
    tintChoice(flashButtons, static_cast<std::size_t>(o.flashing));
    tintChoice(paletteButtons, o.colourSafeEnemies ? 1 : 0);
    tintChoice(textButtons, static_cast<std::size_t>(o.textSize));
}

} // namespace Menus
