#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

PeakLimiter::PeakLimiter(int sampleRate)
    : releaseStep_(static_cast<float>(1.0 - std::exp(-1.0 / (kReleaseSeconds * sampleRate)))) {}

float PeakLimiter::pushMinimum(float required) {
    // A monotonic queue: the front holds the smallest gain still inside the window.
    if (minCount_ > 0 && minFrames_[static_cast<std::size_t>(minFront_)] <= frame_ - kWindow) {
        minFront_ = (minFront_ + 1) % kWindow;
        --minCount_;
    }
    while (minCount_ > 0) {
        const int back = (minFront_ + minCount_ - 1) % kWindow;
        if (minValues_[static_cast<std::size_t>(back)] < required) {
            break;
        }
        --minCount_;
    }
    const int slot = (minFront_ + minCount_) % kWindow;
    minValues_[static_cast<std::size_t>(slot)] = required;
    minFrames_[static_cast<std::size_t>(slot)] = frame_;
    ++minCount_;
    return minValues_[static_cast<std::size_t>(minFront_)];
}

float PeakLimiter::RunningAverage::push(float value) {
    sum += static_cast<double>(value) - values[static_cast<std::size_t>(head)];
    values[static_cast<std::size_t>(head)] = value;
    head = (head + 1) % kAverage;
    if (head == 0) {
        // Once per pass the running sum is rebuilt, so rounding never accumulates.
        sum = 0.0;
        for (const float v : values) {
            sum += v;
        }
    }
    return static_cast<float>(sum / kAverage);
}

void PeakLimiter::process(float& left, float& right) {
    const float peak = std::max(detectors_[0].push(left), detectors_[1].push(right));
    const float required = peak > kCeiling ? kCeiling / peak : 1.0f;
    // Every gain in the window lies at or under the one its oldest frame needs, so any average over it does
    // too; the release only ever lifts the gain towards 1 and never above what the window allows.
    const float held = pushMinimum(required);
    released_ = std::min(held, released_ + (1.0f - released_) * releaseStep_);
    gain_ = std::min(secondAverage_.push(firstAverage_.push(released_)), 1.0f);
    ++frame_;

    auto& delayLeft = delay_[0][static_cast<std::size_t>(delayHead_)];
    auto& delayRight = delay_[1][static_cast<std::size_t>(delayHead_)];
    const float outLeft = delayLeft * gain_;
    const float outRight = delayRight * gain_;
    delayLeft = left;
    delayRight = right;
    delayHead_ = (delayHead_ + 1) % kLatencyFrames;
    left = outLeft;
    right = outRight;
}

} // namespace platform
