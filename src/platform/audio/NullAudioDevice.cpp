#include "platform/audio/NullAudioDevice.h"

#include "platform/audio/Mixer.h"

#include <algorithm>

namespace platform {

NullAudioDevice::NullAudioDevice(Mixer& mixer) : mixer_(mixer) {}

void NullAudioDevice::advance(double seconds) {
    // Nobody hears it, so the voices only move on: the same ends and loops, none of the maths.
    for (int due = clock_.framesDue(seconds); due > 0;) {
        const int frames = std::min(due, Mixer::kBlockFrames);
        mixer_.advance(frames);
        due -= frames;
    }
}

} // namespace platform
