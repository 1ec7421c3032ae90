#pragma once
// One named sound of the audio manager: what it plays and how, and the source that plays it.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <string>
#include <vector>

namespace Audio {

/// A named sound; the manager copies clip, volume, pitch, loop and bypass to `source` when it starts.
struct Sound {
    /// The key by which the sound is played (compared exactly).
    std::string name;
    /// What is played.
    platform::ClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    /// The source skips the listener's low-pass filter.
    bool bypass = false;
    /// Every take of the sound, `clip` first; each play picks one (fewer than two: always `clip`).
    std::vector<platform::ClipPtr> takes;
    /// Each play's pitch is `pitch` times 1 plus a random fraction within this spread (0: exactly `pitch`).
    float pitchSpread = 0.0f;
    /// Created when the manager starts, one per sound.
    platform::AudioSource source;
};

} // namespace Audio
