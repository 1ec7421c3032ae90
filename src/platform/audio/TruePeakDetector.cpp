#include "platform/audio/TruePeakDetector.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

TruePeakDetector::TruePeakDetector() {
    // A Hann-windowed sinc per fractional offset; phase 0 is the sample itself.
    for (int phase = 1; phase < kPhases; ++phase) {
        const double offset = static_cast<double>(phase) / kPhases;
        for (int k = 0; k < kTaps; ++k) {
            const double t = static_cast<double>(k - (kHalfTaps - 1)) - offset;
            const double sinc = std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / (kHalfTaps + 0.5));
            kernel_[static_cast<std::size_t>(k)][phase] = static_cast<float>(sinc * window);
        }
    }
}

float TruePeakDetector::push(float sample) {
    // Each sample is written twice, so the newest kTaps always lie in one contiguous run.
    history_[static_cast<std::size_t>(head_)] = sample;
    history_[static_cast<std::size_t>(head_ + kTaps)] = sample;
    head_ = (head_ + 1) % kTaps;
    const float* window = history_.data() + head_;
    // window[kHalfTaps - 1] starts the stretch reported now; window[kHalfTaps] ends it.
    Phases values{};
    for (int k = 0; k < kTaps; ++k) {
        values += window[k] * kernel_[static_cast<std::size_t>(k)];
    }
    float peak = std::abs(window[kHalfTaps - 1]);
    for (int phase = 1; phase < kPhases; ++phase) {
        peak = std::max(peak, std::abs(values[phase]));
    }
    return peak;
}

} // namespace platform
