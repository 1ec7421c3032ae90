#pragma once
// Estimates the level between samples, where a loud mix can overshoot its sample values once the sound
// card's reconstruction filter draws the wave.

#include <array>

namespace platform {

/// Streams one channel through a four-times oversampling interpolator and reports the largest magnitude
/// of each stretch between two samples. It lags its input by kDelayFrames.
class TruePeakDetector {
public:
    /// Neighbours on each side of a stretch that shape its interpolated points.
    static constexpr int kHalfTaps = 8;
    /// Frames between a sample going in and its stretch being reported.
    static constexpr int kDelayFrames = kHalfTaps;
    /// Points per stretch: the sample itself and the three between it and the next.
    static constexpr int kPhases = 4;

    TruePeakDetector();

    /// Feeds one sample; returns the peak magnitude of the stretch starting kDelayFrames samples ago.
    float push(float sample);

private:
    static constexpr int kTaps = 2 * kHalfTaps;
    // The four phases of one tap side by side (phase 0, the sample itself, has none), so that one
    // vector of four sums runs through the taps: each phase is summed in the same order as alone.
    using Phases = float __attribute__((vector_size(kPhases * sizeof(float))));
    std::array<Phases, kTaps> kernel_{};
    std::array<float, 2 * kTaps> history_{};
    int head_ = 0;
};

} // namespace platform
