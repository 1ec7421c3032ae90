#pragma once
// One named sound of the audio manager: what it plays and how, and the source that plays it.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"

#include <string>
#include <vector>

namespace Audio {

/// The ranks of the sounds that make a moment (see Sound::rank): a hit, and a blast, a death or a beaten
/// boss.
inline constexpr int kHitRank = 1;
inline constexpr int kBigRank = 2;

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
    /// Pitch ratios of steps within the music's key, one picked each play (fewer than two: none).
    std::vector<float> pitchSteps;
    /// Each play's pitch is `pitch` (times its step) times 1 plus a random fraction within this spread (0:
    /// exactly that).
    float pitchSpread = 0.0f;
    /// How big a moment the sound makes (0 for most, 1 a hit, 2 a blast, a death or a beaten boss), and the
    /// share of its volume it keeps when something bigger starts with it (within a tenth of a second,
    /// whichever comes first), once for each rank it sits below: what comes with a moment is heard under
    /// what makes it.
    int rank = 0;
    float under = 1.0f;
    /// The sound this one ends when it starts (empty: none): the launch ends the sound of the slowdown.
    std::string ends;
    /// The take and the step of the last play, which the next one never repeats (-1: none yet).
    int lastTake = -1;
    int lastStep = -1;
    /// The real time of the last play, and whether that play was turned down under a bigger sound.
    double playedAt = -1.0e9;
    bool ducked = false;
    /// Created when the manager starts, one per sound.
    platform::AudioSource source;
};

} // namespace Audio
