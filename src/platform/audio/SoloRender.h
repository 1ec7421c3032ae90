#pragma once
// One sound played alone through a fresh mixer, as a listener would hear it: for the loudness report and the
// tests that keep the mix balanced.

#include "platform/audio/AudioSource.h"

#include <vector>

namespace platform {

/// Interleaved stereo of one source's play() from its first frame to its clip's end (at its pitch), with
/// the limiter's delay taken off; the listener's low-pass on at `cutoffHz`.
std::vector<float> renderSolo(const AudioSourceSettings& settings, float cutoffHz = 22000.0f);

} // namespace platform
