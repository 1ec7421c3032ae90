#pragma once
// A sound held in memory: samples at the mixer's rate, mono or interleaved stereo, never changed once
// made. They are made as floats and kept as 16-bit numbers (half the memory, far below what is heard),
// which the mixer turns back into floats as it reads them. A clip may also be promised before its
// samples exist (the sound library hands its clips out while it is still synthesising them): it is
// filled once, and whoever reads it until then waits.

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

/// The one sample rate of every clip and of the mixer's output, in frames per second.
inline constexpr int kAudioSampleRate = 48000;

/// Immutable sample data shared by every source and voice that plays it.
class AudioClip {
public:
    /// What one step of a kept sample is worth: a kept sample times this is the float it stands for.
    static constexpr float kStep = 1.0f / 32768.0f;

    /// A clip of one channel; both speakers hear the same signal. Samples are held to [-1, 1).
    static std::shared_ptr<const AudioClip> mono(const std::vector<float>& samples);
    /// A clip of two channels, interleaved left, right.
    static std::shared_ptr<const AudioClip> stereo(const std::vector<float>& interleaved);
    /// A clip whose samples come later, through fill(); until then ready() is false.
    static std::shared_ptr<AudioClip> promised();

    /// Gives a promised clip its samples (whole frames of `channels`, 1 or 2), once; whoever waits on the
    /// clip goes on.
    void fill(const std::vector<float>& samples, int channels);
    /// Gives a promised clip the samples of a finished one (shared, not copied).
    void fill(const std::shared_ptr<const AudioClip>& made);
    /// Whether the samples are there; never waits (the mixer asks this before it reads a clip).
    bool ready() const { return ready_.load(std::memory_order_acquire); }

    /// 1 or 2. Like everything below, waits for a promised clip's samples.
    int channels() const {
        await();
        return channels_;
    }
    /// Number of sample frames (one sample per channel each).
    int frames() const {
        await();
        return frames_;
    }
    /// Length in seconds at the mixer's rate.
    double seconds() const { return static_cast<double>(frames()) / kAudioSampleRate; }
    /// The samples as kept, interleaved when stereo: each times kStep is the sample.
    const std::vector<std::int16_t>& kept() const {
        await();
        return made_ != nullptr ? made_->kept() : kept_;
    }
    /// The samples as floats, interleaved when stereo (a copy, for analysis and files).
    std::vector<float> samples() const;

    /// The samples as floats, held (whole frames of `channels`, 1 or 2); prefer mono() and stereo().
    AudioClip(const std::vector<float>& samples, int channels);
    /// The samples as kept, taken as they are (a cache read back).
    AudioClip(std::vector<std::int16_t> kept, int channels);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

private:
    AudioClip() = default;
    void await() const;

    std::vector<std::int16_t> kept_;
    // A promised clip filled with a finished one shares that one's samples.
    std::shared_ptr<const AudioClip> made_;
    int channels_ = 1;
    int frames_ = 0;
    std::atomic<bool> ready_{false};
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace platform
