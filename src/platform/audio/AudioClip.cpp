#include "platform/audio/AudioClip.h"

#include <cassert>

namespace platform {

AudioClip::AudioClip(std::vector<float> samples, int channels)
    : samples_(std::move(samples)), channels_(channels),
      frames_(static_cast<int>(samples_.size()) / channels) {
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
    assert(samples_.size() % static_cast<std::size_t>(channels) == 0 && "stereo clips hold whole frames");
}

std::shared_ptr<const AudioClip> AudioClip::mono(std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(samples), 1);
}

std::shared_ptr<const AudioClip> AudioClip::stereo(std::vector<float> interleaved) {
    return std::make_shared<const AudioClip>(std::move(interleaved), 2);
}

} // namespace platform
