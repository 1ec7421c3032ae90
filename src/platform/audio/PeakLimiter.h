#pragma once
// Keeps a loud pile-up of sounds under full scale without bending its waveform: the mix is delayed a few
// milliseconds so its gain can come down smoothly before a peak arrives, and rises again slowly after.

#include "platform/audio/TruePeakDetector.h"

#include <array>

namespace platform {

/// A stereo look-ahead limiter with a fixed ceiling on the level between samples as well as on them.
class PeakLimiter {
public:
    /// Frames between a frame going in and coming out; the gain reaches any peak within this time.
    static constexpr int kLatencyFrames = 256;
    /// The level no output may exceed, sample or in between (about -1.5 dBFS, leaving room for the
    /// reconstruction filter of a sound card).
    static constexpr float kCeiling = 0.84f;
    /// Time for the gain to recover most of the way after a peak has passed, in seconds.
    static constexpr double kReleaseSeconds = 0.08;

    explicit PeakLimiter(int sampleRate);

    /// Limits one stereo frame in place; the frame written back is the one fed kLatencyFrames ago.
    void process(float& left, float& right);

    /// The gain applied to the frame last written back.
    float gain() const { return gain_; }

private:
    // The smoothing window: together with the peak detector's own delay it makes up the latency.
    static constexpr int kWindow = kLatencyFrames - TruePeakDetector::kDelayFrames + 1;
    static_assert(kWindow % 2 == 1, "two averages of half the window must span it exactly");

    // The gain is smoothed by two running averages in a row, each half the window, so it bends into and out
    // of every ramp instead of turning corners.
    static constexpr int kAverage = (kWindow + 1) / 2;

    struct RunningAverage {
        std::array<float, kAverage> values{};
        int head = 0;
        double sum = kAverage;

        RunningAverage() { values.fill(1.0f); }
        float push(float value);
    };

    float pushMinimum(float required);

    std::array<TruePeakDetector, 2> detectors_{};
    std::array<std::array<float, kLatencyFrames>, 2> delay_{};
    int delayHead_ = 0;
    // The gains each frame needs, kept as a queue of candidates for the minimum over the window.
    std::array<float, kWindow> minValues_{};
    std::array<long long, kWindow> minFrames_{};
    int minFront_ = 0;
    int minCount_ = 0;
    long long frame_ = 0;
    float released_ = 1.0f;
    float releaseStep_;
    RunningAverage firstAverage_;
    RunningAverage secondAverage_;
    float gain_ = 1.0f;
};

} // namespace platform
