#pragma once
// What the audio checks make their signals with: the game's own mixing rate, and how many frames the
// master limiter holds a signal back while it looks ahead.

#include "platform/audio/AudioClip.h"
#include "platform/audio/PeakLimiter.h"

inline constexpr int kRate = platform::kAudioSampleRate;
inline constexpr int kLatency = platform::PeakLimiter::kLatencyFrames;
