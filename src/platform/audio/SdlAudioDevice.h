#pragma once
// The sound card through SDL: 48 kHz float stereo; SDL's audio thread pulls blocks from the mixer.

#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <memory>

namespace platform {

/// An open SDL audio device playing the mixer; closing it stops SDL's audio thread.
class SdlAudioDevice : public AudioDevice {
public:
    /// Opens the default output; returns null and fills `error` when there is none.
    static std::unique_ptr<SdlAudioDevice> open(Mixer& mixer, std::string& error);
    /// Closes the device; SDL's audio thread has stopped calling the mixer when this returns.
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool audible() const override { return true; }
    void advance(double) override {}
    std::string describe() const override;

private:
    SdlAudioDevice(Mixer& mixer, std::uint32_t device);
    static void pull(void* user, std::uint8_t* stream, int bytes);

    Mixer& mixer_;
    std::uint32_t device_ = 0;
};

} // namespace platform
