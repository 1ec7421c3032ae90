/*
 * Chooses the device that takes the mix, falling back to the null one, and counts how many frames
 * elapsed time amounts to.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"

#include <algorithm>

namespace platform {

int OutputClock::framesDue(double seconds) {
    // At 48000 a second, 0.0101 s is 484.8 frames: 484 are due and 0.8 stays for the next call.
    // Negative time counts as none.
    pending_ += std::clamp(seconds, 0.0, 0.25) * kAudioSampleRate;
    const auto due = static_cast<int>(pending_);
    pending_ -= due;
    return due;
}

std::unique_ptr<AudioDevice> AudioDevice::open(Mixer& mixer, bool mute) {
    if (mute) {
        log("Sound is off: muted, mixing without an audio device");
        return std::make_unique<NullAudioDevice>(mixer);
    }
    std::string error;
    if (auto device = SdlAudioDevice::open(mixer, error)) {
        return device;
    }
    log("No audio device could be opened (" + error + "): sound is off");
    return std::make_unique<NullAudioDevice>(mixer);
}

} // namespace platform
