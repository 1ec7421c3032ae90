#pragma once
// A device that keeps the mix instead of playing it: every sample the mixer puts out, the limiter's gain
// and which sound started when, so that a stretch of play can be listened to and measured as heard.

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One sound started, as its player reported it.
struct RecordedPlay {
    /// The frame of the mix where it is first heard (the limiter's delay included).
    long long frame = 0;
    std::string name;
    /// Which take of the sound (0: its first clip).
    int take = 0;
    float pitch = 1.0f;
    /// Where it sits between the speakers, -1 left to 1 right.
    float pan = 0.0f;
};

/// A stretch of the game's mix as it came out.
struct RecordedMix {
    /// Frames of the mix over which each limiter gain is the lowest (a millisecond).
    static constexpr int kGainFrames = kAudioSampleRate / 1000;

    /// Interleaved stereo at the clip rate.
    std::vector<float> stereo;
    /// The limiter's lowest gain over each kGainFrames of the mix.
    std::vector<float> limiterGain;
    /// In the order they started.
    std::vector<RecordedPlay> plays;
};

/// Writes the mix into a folder (made if need be): mix.wav, limiter.wav (the gains, one a millisecond)
/// and plays.txt (a line a sound: frame, name, take, pitch, pan). False when a file cannot be written.
bool writeRecordedMix(const RecordedMix& mix, const std::filesystem::path& folder);
/// Reads back what writeRecordedMix wrote; nothing when a file is missing or not as written.
std::optional<RecordedMix> readRecordedMix(const std::filesystem::path& folder);

/// Pulls the mixer's output at the game's pace, as a sound card would, and keeps it.
class MixRecorder : public AudioDevice {
public:
    /// A device consuming this mixer's output; the mixer must outlive it.
    explicit MixRecorder(Mixer& mixer);

    bool audible() const override { return false; }
    void advance(double seconds) override;
    std::string describe() const override { return "recorder"; }

    /// Notes a sound started now; the mixer plays it from the next frame it renders.
    void notePlay(std::string_view name, int take, float pitch, float pan);
    /// Everything recorded so far.
    const RecordedMix& mix() const { return mix_; }

private:
    Mixer& mixer_;
    OutputClock clock_;
    RecordedMix mix_;
    std::vector<float> gains_;
    // The lowest gain of the millisecond not yet complete, and how many of its frames have passed.
    float openGain_ = 1.0f;
    int openFrames_ = 0;
};

} // namespace platform
