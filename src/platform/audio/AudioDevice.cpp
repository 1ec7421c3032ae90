/*
 * Chooses where the mixer's output goes: muting skips the sound card altogether, and a failed open
 * falls back to the null device, with the reason for the silence logged either way.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"

namespace platform {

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
