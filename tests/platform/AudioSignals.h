#pragma once
// What the audio checks make their signals with: the game's own mixing rate, how many frames the master
// limiter holds a signal back while it looks ahead, and a clip of one value.

#include "platform/audio/AudioClip.h"
#include "platform/audio/PeakLimiter.h"

#include <vector>

inline constexpr int kRate = platform::kAudioSampleRate;
inline constexpr int kLatency = platform::PeakLimiter::kLatencyFrames;

/// A mono clip holding one value throughout.
inline platform::ClipPtr constantClip(float value, int frames) {
    return platform::AudioClip::mono(std::vector<float>(static_cast<std::size_t>(frames), value));
}
