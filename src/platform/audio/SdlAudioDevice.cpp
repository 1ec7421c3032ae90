#include "platform/audio/SdlAudioDevice.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/QuietAlsa.h"

#include <SDL.h>

namespace platform {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(Mixer& mixer, std::string& error) {
    // SDL's error says what went wrong in one line; ALSA's own reports while probing only repeat it.
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The device object must exist before SDL may call back into it, so it is made first and filled in.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice(mixer, 0));
    SDL_AudioSpec wanted{};
    wanted.freq = kAudioSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    // About 10 ms: short enough for a hit to feel immediate, long enough not to starve on a busy desktop.
    wanted.samples = 512;
    wanted.callback = &SdlAudioDevice::pull;
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always sees its own
    // format.
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    device->device_ = id;
    SDL_PauseAudioDevice(id, 0);
    return device;
}

SdlAudioDevice::SdlAudioDevice(Mixer& mixer, std::uint32_t device) : mixer_(mixer), device_(device) {}

SdlAudioDevice::~SdlAudioDevice() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

std::string SdlAudioDevice::describe() const {
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::string("sdl: ") + (driver != nullptr ? driver : "unknown");
}

void SdlAudioDevice::pull(void* user, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<SdlAudioDevice*>(user);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    self->mixer_.render(reinterpret_cast<float*>(stream), frames);
}

} // namespace platform
