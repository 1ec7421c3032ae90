/*
 * Copies the save record's counters into the labels each time the component is enabled, and erases
 * the stored data before loading the current scene again.
 */
#include "progression/Stats.h"

#include "audio/AudioManager.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "save/SaveManager.h"

#include <string>

namespace {

void showNumber(platform::TextLabel* label, int value) {
    if (label != nullptr) {
        label->setText(platform::Words::number(value));
    }
}

} // namespace

void Stats::onEnable() {
    // Without a save manager the labels keep the text they had.
    if (SaveManager::Instance == nullptr) {
        return;
    }
    const Game::PlayerSave& save = SaveManager::Instance->state;
    showNumber(kills, save.kills);
    showNumber(dist, save.distanceTravelled);
    showNumber(highscore, save.highScore);
    showNumber(level, save.GetLevel());
    showNumber(death, save.deaths);
}

void Stats::DeleteStats() {
    if (Audio::AudioManager::Instance != nullptr) {
        Audio::AudioManager::Instance->Stop("Song");
    }
    SaveManager::Instance->EraseAll();
    // Loaded only after the erase, so the scene does not start from the old record.
    scene().loadScene(scene().sceneName());
}
