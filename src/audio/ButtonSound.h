#pragma once
// A click sound of its own for a single interface button; it plays even when the game's sounds are muted.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"

class ButtonSound : public platform::Behaviour {
public:
    /// The click sound.
    platform::ClipPtr sound;
    /// How far each click's pitch strays from the clip's, as a fraction.
    static constexpr float kPitchSpread = 0.03f;

    /// The source the clicks play on.
    const platform::AudioSource& clickSource() const { return source_; }

protected:
    void onStart() override;

private:
    void PlaySound();

    platform::AudioSource source_;
};
