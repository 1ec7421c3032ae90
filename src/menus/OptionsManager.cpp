/*
 * Holds the scene's one set of options and pushes it out to the services and class-wide values
 * that act on it. The store is read at creation and the result applied at start; after that a
 * settings screen edits the public options itself, then calls Apply to put them into effect and
 * Save to keep them. The two are separate, so neither implies the other.
 */
#include "menus/OptionsManager.h"

#include "audio/AudioManager.h"
#include "bosses/Boss.h"
#include "entities/KindPalette.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/PreferencesStore.h"
#include "player/Explosion.h"
#include "presentation/CameraShake.h"
#include "presentation/Flash.h"
#include "presentation/PpController.h"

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
    // The class-wide strengths go back to the design, so a scene without options plays as designed.
    CameraShake::strengthScale = 1.0f;
    Flash::swingScale = 1.0f;
    Boss::hitFlashScale = 1.0f;
    Entities::KindPalette::colourSafe = false;
    if (platform::RenderSystem* render = platform::RenderSystem::of(engine())) {
        render->setTextScale(1.0f);
    }
}

// Each target is set outright from the options rather than scaled from its present value, so
// repeated calls give the same result. Targets missing from the scene are passed over.
void OptionsManager::Apply() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance) {
        audio->muted = !options.sounds;
        // This can stop the song but does not start it; Settings::SetMusic plays it when music is
        // switched on.
        if (!options.music) {
            audio->Stop("Song");
        }
    }
    if (auto* mixer = engine().services().find<platform::Mixer>()) {
        mixer->setBusVolume(platform::AudioBus::Music, options.musicVolume);
        mixer->setBusVolume(platform::AudioBus::Effects, options.effectsVolume);
    }
    CameraShake::strengthScale = Game::Options::effectScale(options.screenShake);
    if (CameraShake::strengthScale <= 0.0f) {
        // A shake already running stops too.
        CameraShake::shakeDuration = 0.0f;
    }
    const float flashing = Game::Options::effectScale(options.flashing);
    Flash::swingScale = flashing;
    Boss::hitFlashScale = flashing;
    Player::Explosion::flashScale = flashing;
    if (PpController* effects = PpController::Instance) {
        effects->fringeScale = flashing;
    }
    if (auto* keys = engine().services().find<platform::KeyBindings>()) {
        // The options only ever hold names the keyboard knows (they are checked when read).
        keys->autoBounce = platform::keyFromName(options.keyAutoBounce);
        keys->pause = platform::keyFromName(options.keyPause);
        keys->fullscreen = platform::keyFromName(options.keyFullscreen);
    }
    // The flag is set before the repaint, because Repaint is handed just the scene and not the
    // choice.
    Entities::KindPalette::colourSafe = options.colourSafeEnemies;
    Entities::KindPalette::Repaint(scene());
    if (platform::RenderSystem* render = platform::RenderSystem::of(engine())) {
        render->setTextScale(options.textSize == Game::TextSize::Large ? kLargeText : 1.0f);
    }
}

void OptionsManager::Save() {
    if (auto* store = engine().services().find<platform::PreferencesStore>()) {
        options.save(*store);
    }
}

} // namespace Menus
