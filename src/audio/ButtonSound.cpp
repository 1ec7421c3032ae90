#include "audio/ButtonSound.h"

#include "platform/audio/MixRecorder.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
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
    // One-shots overlap, so quick taps each get their whole click.
    if (sound != nullptr) {
        source_.playOneShot(sound);
        if (auto* recorder = engine().services().find<platform::MixRecorder>();
            recorder != nullptr && source_.valid()) {
            recorder->notePlay("MenuClick", 0, 1.0f, 0.0f);
        }
    }
}
