#include "platform/audio/AudioClip.h"

#include <cassert>

namespace platform {

AudioClip::AudioClip(std::vector<float> samples, int channels)
    : samples_(std::move(samples)), channels_(channels),
      frames_(static_cast<int>(samples_.size()) / channels), ready_(true) {
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
    assert(samples_.size() % static_cast<std::size_t>(channels) == 0 && "stereo clips hold whole frames");
}

std::shared_ptr<const AudioClip> AudioClip::mono(std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(samples), 1);
}

std::shared_ptr<const AudioClip> AudioClip::stereo(std::vector<float> interleaved) {
    return std::make_shared<const AudioClip>(std::move(interleaved), 2);
}

std::shared_ptr<AudioClip> AudioClip::promised() {
    return std::shared_ptr<AudioClip>(new AudioClip());
}

void AudioClip::fill(std::vector<float> samples, int channels) {
    assert(!ready() && "a clip is filled once");
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
    samples_ = std::move(samples);
    channels_ = channels;
    frames_ = static_cast<int>(samples_.size()) / channels;
    ready_.store(true, std::memory_order_release);
    ready_.notify_all();
}

void AudioClip::fill(const std::shared_ptr<const AudioClip>& made) {
    assert(!ready() && "a clip is filled once");
    assert(made != nullptr && made.get() != this);
    made_ = made;
    channels_ = made->channels();
    frames_ = made->frames();
    ready_.store(true, std::memory_order_release);
    ready_.notify_all();
}

void AudioClip::await() const {
    // A finished clip answers at once, without entering the wait; a promised one blocks until fill()
    // (atomic wait, no spinning).
    if (!ready_.load(std::memory_order_acquire)) {
        ready_.wait(false, std::memory_order_acquire);
    }
}

} // namespace platform
