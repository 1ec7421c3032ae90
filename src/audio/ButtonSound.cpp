#include "audio/ButtonSound.h"

#include "platform/audio/MixRecorder.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"

void ButtonSound::onStart() {
    if (platform::Mixer* mixer = engine().services().find<platform::Mixer>()) {
        platform::AudioSourceSettings settings;
        settings.clip = sound;
        settings.playOnCreation = false;
        // A menu click must stay crisp while the music is dulled in the lobby or under slow motion.
        settings.bypassListenerEffects = true;
        source_ = mixer->createSource(settings);
    }
    if (platform::Button* button = gameObject().getComponent<platform::Button>()) {
        button->addClickListener([this] { PlaySound(); });
    }
}

void ButtonSound::PlaySound() {
    if (sound == nullptr) {
        return;
    }
    // Every click a shade higher or lower, from the sounds' own stream of draws, so a run of taps never
    // sounds mechanical. One-shots overlap, so quick taps each get their whole click.
    source_.setPitch(1.0f + engine().soundRandom().range(-kPitchSpread, kPitchSpread));
    source_.playOneShot(sound);
    if (auto* recorder = engine().services().find<platform::MixRecorder>();
        recorder != nullptr && source_.valid()) {
        recorder->notePlay("MenuClick", 0, source_.pitch(), 0.0f);
    }
}
