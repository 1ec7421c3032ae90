/*
 * Converts float samples to 16-bit steps and back, and hands a promised clip's samples from
 * whoever fills it to those that read it. fill() writes the data first and raises ready_ last;
 * readers pass through await(), so once it returns they see finished data. The public constructors
 * make clips that are ready from the start.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

namespace {

// The nearest 16-bit step to a float sample, held to the range a step can stand for.
std::vector<std::int16_t> keep(const std::vector<float>& samples) {
    std::vector<std::int16_t> kept(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Full scale does not quite fit: 1.0 scales to 32768 and is held to 32767, while -1.0
        // becomes exactly -32768.
        const float scaled = std::clamp(samples[i] * 32768.0f, -32768.0f, 32767.0f);
        kept[i] = static_cast<std::int16_t>(std::lround(scaled));
    }
    return kept;
}

} // namespace

AudioClip::AudioClip(const std::vector<float>& samples, int channels) : AudioClip(keep(samples), channels) {}

// kept_ is declared before frames_, so it already holds the samples when its size is divided; the
// parameter has been moved from by then.
AudioClip::AudioClip(std::vector<std::int16_t> kept, int channels)
    : kept_(std::move(kept)), channels_(channels), frames_(static_cast<int>(kept_.size()) / channels),
      ready_(true) {
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
    assert(kept_.size() % static_cast<std::size_t>(channels) == 0 && "stereo clips hold whole frames");
}

std::shared_ptr<const AudioClip> AudioClip::mono(const std::vector<float>& samples) {
    return std::make_shared<const AudioClip>(samples, 1);
}

std::shared_ptr<const AudioClip> AudioClip::stereo(const std::vector<float>& interleaved) {
    return std::make_shared<const AudioClip>(interleaved, 2);
}

std::vector<float> AudioClip::samples() const {
    const std::vector<std::int16_t>& from = kept();
    std::vector<float> samples(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) {
        samples[i] = static_cast<float>(from[i]) * kStep;
    }
    return samples;
}

std::shared_ptr<AudioClip> AudioClip::promised() {
    // make_shared could not reach the private default constructor.
    return std::shared_ptr<AudioClip>(new AudioClip());
}

void AudioClip::fill(const std::vector<float>& samples, int channels) {
    assert(!ready() && "a clip is filled once");
    assert((channels == 1 || channels == 2) && "clips are mono or stereo");
    kept_ = keep(samples);
    channels_ = channels;
    frames_ = static_cast<int>(kept_.size()) / channels;
    ready_.store(true, std::memory_order_release);
    ready_.notify_all();
}

void AudioClip::fill(const std::shared_ptr<const AudioClip>& made) {
    assert(!ready() && "a clip is filled once");
    // Filled from itself, a clip would wait for ever in channels() below, for its own ready_.
    assert(made != nullptr && made.get() != this);
    // kept_ stays empty here; kept() follows made_ instead.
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
