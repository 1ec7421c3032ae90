#pragma once
// A click sound of its own for a single interface button; it plays even when the game's sounds are muted.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"

class ButtonSound : public platform::Behaviour {
public:
    /// The click sound.
    platform::ClipPtr sound;

protected:
    void onStart() override;

private:
    void PlaySound();

    platform::AudioSource source_;
};
