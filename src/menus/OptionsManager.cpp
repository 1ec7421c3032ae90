#include "menus/OptionsManager.h"

#include "audio/AudioManager.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/storage/PreferencesStore.h"

namespace Menus {

void OptionsManager::onCreate() {
    registerInstance(this);
    if (auto* store = engine().services().find<platform::PreferencesStore>()) {
        options = Game::Options::load(*store);
    }
}

void OptionsManager::onStart() {
    Apply();
}

void OptionsManager::onDestroy() {
    clearInstance(this);
}

void OptionsManager::Apply() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance) {
        audio->muted = !options.sounds;
        if (!options.music) {
            audio->Stop("Song");
        }
    }
    if (auto* mixer = engine().services().find<platform::Mixer>()) {
        mixer->setBusVolume(platform::AudioBus::Music, options.musicVolume);
        mixer->setBusVolume(platform::AudioBus::Effects, options.effectsVolume);
    }
}

void OptionsManager::Save() {
    if (auto* store = engine().services().find<platform::PreferencesStore>()) {
        options.save(*store);
    }
}

} // namespace Menus
