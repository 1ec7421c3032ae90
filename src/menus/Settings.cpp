/*
 * Keeps the settings screen in step with what is saved. Graphics mode, direction, sensitivity and
 * difficulty are loaded into member copies by onEnable; their handlers change a copy, redraw, and
 * write it to SaveManager's record. Music and sounds have no copies: their handlers write straight
 * into OptionsManager's options, and showOptions reads them back. SaveManager::Instance must exist
 * before the screen is enabled, while the audio, options and game controllers may be absent.
 */
#include "menus/Settings.h"

#include "audio/AudioManager.h"
#include "game/GameController.h"
#include "menus/MenuKit.h"
#include "menus/MenuTints.h"
#include "menus/OptionsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Menus {
namespace {

using Game::MenuKit::say;

constexpr int kMaxSensitivity = 4;
constexpr int kMaxDifficulty = static_cast<int>(Settings::kDifficultyNames.size()) - 1;
// Volumes move in tenths; dividing whole tenths keeps them at the nearest float to 0.1, 0.2, ...
constexpr float kVolumeSteps = 10.0f;

// Either image may be null, so a button that was not built is passed over.
void choose(platform::Image* chosen, platform::Image* other) {
    if (chosen != nullptr) {
        chosen->setColor(kChosen);
    }
    if (other != nullptr) {
        other->setColor(kUnchosen);
    }
}

// One step towards either end: a negative step lowers above 0, a positive one raises below the top.
int step(int value, int s, int top) {
    // Only the sign of s counts: -3 takes 2 to 1. At 0 or at top the value comes back unchanged.
    if (s < 0 && value > 0) {
        return value - 1;
    }
    if (s > 0 && value <= top - 1) {
        return value + 1;
    }
    return value;
}

// A slider bar's lit mark is its one child.
void setMarkShown(platform::GameObject& bar, bool shown) {
    if (bar.childCount() > 0) {
        bar.child(0).setActive(shown);
    }
}

void showSwitch(platform::Image* image, platform::TextLabel* label, bool on) {
    if (image != nullptr) {
        image->setColor(on ? kChosen : kUnchosen);
    }
    if (label != nullptr) {
        label->setText(on ? "ON" : "OFF");
    }
}

void showPercent(platform::TextLabel* label, float volume) {
    // Rounding, not truncating, keeps a product that lands just under a whole number from reading
    // one per cent low.
    say(label, {"{0}%", {platform::Words::number(std::lround(volume * 100.0f))}});
}

} // namespace

void Settings::OpenSubScreen(platform::ObjectHandle screen) {
    // Closing comes first so that at most one sub-screen shows. It also turns the card and shadow
    // on, so hiding them has to follow it.
    CloseSubScreens();
    scene().setActive(card, false);
    scene().setActive(shadow, false);
    scene().setActive(screen, true);
}

void Settings::CloseSubScreens() {
    for (const platform::ObjectHandle screen : subScreens) {
        scene().setActive(screen, false);
    }
    scene().setActive(card, true);
    scene().setActive(shadow, true);
}

bool Settings::CloseOpenSubScreen() {
    // The card's own active flag tells whether a sub-screen is open, because opening one turns the
    // card off and closing turns it back on. A card that cannot be found counts as nothing to
    // close.
    const platform::GameObject* own = scene().get(card);
    if (own == nullptr || own->activeSelf()) {
        return false;
    }
    CloseSubScreens();
    return true;
}

void Settings::onEnable() {
    CloseSubScreens();
    const Game::PlayerSave& save = SaveManager::Instance->state;
    // The copies must be filled before UpdateButtons, which writes performance and pull back into
    // the record; called earlier, it would save stale values over the player's choices.
    performance = save.performance;
    pull = save.pull;
    sensitivity = save.sensitivity;
    difficulty = save.difficulty;
    UpdateButtons();
    showSteps();
    showOptions();
}

void Settings::UpdateButtons() {
    if (performance) {
        choose(pBtn, gBtn);
    } else {
        choose(gBtn, pBtn);
    }
    if (pull) {
        choose(pullBtn, pushBtn);
    } else {
        choose(pushBtn, pullBtn);
    }
    Game::PlayerSave& save = SaveManager::Instance->state;
    save.pull = pull;
    save.performance = performance;
    SaveManager::Instance->Save();
    if (Game::GameController::Instance != nullptr) {
        Game::GameController::Instance->SetPerformanceMode(performance);
    }
}

void Settings::Performance() {
    performance = true;
    UpdateButtons();
}

void Settings::Graphics() {
    performance = false;
    UpdateButtons();
}

void Settings::Pull(bool p) {
    pull = p;
    UpdateButtons();
}

void Settings::ChangeSensitivity(int s) {
    sensitivity = step(sensitivity, s, kMaxSensitivity);
    showSteps();
    SaveManager::Instance->state.sensitivity = sensitivity;
    SaveManager::Instance->Save();
}

void Settings::ChangeDifficulty(int s) {
    difficulty = step(difficulty, s, kMaxDifficulty);
    showSteps();
    SaveManager::Instance->state.difficulty = difficulty;
    SaveManager::Instance->Save();
}

void Settings::showSteps() {
    LightSlider(senSlider, sensitivity);
    LightSlider(diffSlider, difficulty);
    // Stored steps count from 0 and shown ones from 1, so a sensitivity of 2 reads 3/5.
    say(senValue, {"{0}/{1}",
                   {platform::Words::number(std::clamp(sensitivity, 0, kMaxSensitivity) + 1),
                    platform::Words::number(kMaxSensitivity + 1)}});
    // The clamp keeps a difficulty outside 0 to 2 in the record from indexing past the names.
    say(diffValue, kDifficultyNames[static_cast<std::size_t>(std::clamp(difficulty, 0, kMaxDifficulty))]);
}

void Settings::LightSlider(platform::ObjectHandle slider, int v) {
    platform::GameObject* bars = scene().get(slider);
    if (bars == nullptr) {
        return;
    }
    // Every mark is cleared first, so that lowering the value also puts out the bars above it.
    for (std::size_t i = 0; i < bars->childCount(); ++i) {
        setMarkShown(bars->child(i), false);
    }
    // A value of 2 lights bars 0, 1 and 2. The index is cast to int so that a negative v lights
    // none, instead of turning into a huge unsigned number; a v too large stops at the last bar.
    for (std::size_t i = 0; static_cast<int>(i) <= v && i < bars->childCount(); ++i) {
        setMarkShown(bars->child(i), true);
    }
}

void Settings::SetMusic(bool b) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance) {
        if (b) {
            audio->Play("Song");
        } else {
            audio->Stop("Song");
        }
    }
    if (OptionsManager* options = OptionsManager::Instance) {
        options->options.music = b;
        options->Save();
    }
    showOptions();
}

void Settings::SetSounds(bool b) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance) {
        // The option stores whether sounds are on and the audio manager whether they are muted,
        // hence the inversion.
        audio->muted = !b;
    }
    if (OptionsManager* options = OptionsManager::Instance) {
        options->options.sounds = b;
        options->Save();
    }
    showOptions();
}

void Settings::ChangeMusicVolume(int s) {
    if (OptionsManager::Instance != nullptr) {
        changeVolume(OptionsManager::Instance->options.musicVolume, s);
    }
}

void Settings::ChangeEffectsVolume(int s) {
    if (OptionsManager::Instance != nullptr) {
        changeVolume(OptionsManager::Instance->options.effectsVolume, s);
    }
}

void Settings::changeVolume(float& volume, int s) {
    // Works in whole tenths: 0.7 and a positive s give 7 + 1 = 8, then 0.8. At 1.0 a further step
    // makes 1.1, which the clamp brings back to 1.0. volume refers to the option itself, so it is
    // already changed when Apply and Save run. Both callers check that OptionsManager exists
    // before coming here.
    const float tenths = std::round(volume * kVolumeSteps) + static_cast<float>((s > 0) - (s < 0));
    volume = std::clamp(tenths / kVolumeSteps, 0.0f, 1.0f);
    OptionsManager::Instance->Apply();
    OptionsManager::Instance->Save();
    showOptions();
}

void Settings::showOptions() {
    const OptionsManager* manager = OptionsManager::Instance;
    if (manager == nullptr) {
        return;
    }
    const Game::Options& o = manager->options;
    showSwitch(musicSwitch, musicState, o.music);
    showSwitch(soundsSwitch, soundsState, o.sounds);
    showPercent(musicVolumeText, o.musicVolume);
    showPercent(effectsVolumeText, o.effectsVolume);
}

} // namespace Menus
