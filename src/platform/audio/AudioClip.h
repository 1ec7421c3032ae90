#pragma once
// A sound held in memory: float samples at the mixer's rate, mono or interleaved stereo, never changed once
// made.

#include <memory>
#include <vector>

namespace platform {

/// The one sample rate of every clip and of the mixer's output, in frames per second.
inline constexpr int kAudioSampleRate = 48000;

/// Immutable sample data shared by every source and voice that plays it.
class AudioClip {
public:
    /// A clip of one channel; both speakers hear the same signal.
    static std::shared_ptr<const AudioClip> mono(std::vector<float> samples);
    /// A clip of two channels, interleaved left, right.
    static std::shared_ptr<const AudioClip> stereo(std::vector<float> interleaved);

    /// 1 or 2.
    int channels() const { return channels_; }
    /// Number of sample frames (one sample per channel each).
    int frames() const { return frames_; }
    /// Length in seconds at the mixer's rate.
    double seconds() const { return static_cast<double>(frames_) / kAudioSampleRate; }
    /// The samples, interleaved when stereo.
    const std::vector<float>& samples() const { return samples_; }

    /// Takes the samples (whole frames of `channels`, 1 or 2); prefer mono() and stereo().
    AudioClip(std::vector<float> samples, int channels);

private:
    std::vector<float> samples_;
    int channels_ = 1;
    int frames_ = 0;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace platform
