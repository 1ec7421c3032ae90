#include "menus/OptionsManager.h"

#include "audio/AudioManager.h"
#include "entities/KindPalette.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/text/Language.h"
#include "run/EffectsContext.h"

namespace Menus {
namespace {

// Large text is a quarter larger, as far as each label's box allows.
constexpr float kLargeText = 1.25f;

} // namespace

void OptionsManager::onCreate() {
    registerInstance(this);
    // With no store the options keep their default values.
    if (auto* store = engine().services().find<platform::PreferencesStore>()) {
        options = Game::Options::load(*store);
    }
}

void OptionsManager::onStart() {
    // Applying waits for start because it goes through other objects' instances, which may not be
    // registered while objects are still being created.
    Apply();
}

void OptionsManager::onDestroy() {
    clearInstance(this);
    // The render system outlives the scene: the next one starts with the designed text size. The
    // effects' strengths go with the scene's effects context.
    if (platform::RenderSystem* render = platform::RenderSystem::of(engine())) {
        render->setTextScale(1.0f);
    }
    // So does the language: the system's, until the next scene reads the options again.
    platform::chooseLanguage("");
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
    if (Run::EffectsContext* effects = Run::EffectsContext::Instance) {
        effects->SetShakeShare(Game::Options::effectScale(options.screenShake));
        effects->comfort.flashing = Game::Options::effectScale(options.flashing);
        effects->comfort.colourSafe = options.colourSafeEnemies;
    }
    if (auto* keys = engine().services().find<platform::KeyBindings>()) {
        // The options only ever hold names the keyboard knows (they are checked when read).
        keys->autoBounce = platform::keyFromName(options.keyAutoBounce);
        keys->pause = platform::keyFromName(options.keyPause);
        keys->fullscreen = platform::keyFromName(options.keyFullscreen);
    }
    Entities::KindPalette::Repaint(scene());
    if (platform::RenderSystem* render = platform::RenderSystem::of(engine())) {
        render->setTextScale(options.textSize == Game::TextSize::Large ? kLargeText : 1.0f);
    }
    // Every label is written again in the language at its next drawing.
    platform::chooseLanguage(options.language.code);
}

void OptionsManager::Save() {
    if (auto* store = engine().services().find<platform::PreferencesStore>()) {
        options.save(*store);
    }
}

} // namespace Menus
