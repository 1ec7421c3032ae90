#pragma once
// The named sound table, the music and its low-pass filter, and the button click sounds.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"

#include <string>

namespace Audio {

class AudioManager : public platform::Behaviour, public platform::UniqueInstance<AudioManager> {
public:
    /// Plays (restarts) the named sound; muted sounds other than the music, and unknown names, do nothing.
    void Play(const std::string& n);
    /// Stops the named sound.
    void Stop(const std::string& n);
    /// The hit sound and one of the explosion sounds at random.
    void PlayHitEnemy();
    /// The button click with a slightly varied pitch.
    void PlayButton();
    void MuteSounds(bool b);
    void SetVolume(float v);
    void MuteMusic();
    void UnmuteMusic();
    /// Target cutoff of the music's low-pass filter, in Hz; the filter glides there.
    void SetFreq(float f);
};

} // namespace Audio
