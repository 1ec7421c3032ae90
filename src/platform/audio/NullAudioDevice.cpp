#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/Mixer.h"

#include <algorithm>

namespace platform {

NullAudioDevice::NullAudioDevice(Mixer& mixer) : mixer_(mixer) {}

void NullAudioDevice::advance(double seconds) {
    // A stall (a debugger, a slow first frame) must not make one call render minutes of sound.
    pendingFrames_ += std::clamp(seconds, 0.0, 0.25) * kAudioSampleRate;
    while (pendingFrames_ >= 1.0) {
        // Nobody hears it, so the voices only move on: the same ends and loops, none of the maths.
        const int frames = std::min(static_cast<int>(pendingFrames_), Mixer::kBlockFrames);
        mixer_.advance(frames);
        pendingFrames_ -= frames;
    }
}

} // namespace platform
