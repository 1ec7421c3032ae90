#include "platform/app/FramePacer.h"

#include <algorithm>

namespace platform {

void FramePacer::pace(int targetFrameRate, bool vsync) {
    const std::uint64_t now = clock_.now();
    const std::uint64_t period =
        clock_.frequency() / static_cast<std::uint64_t>(std::max(targetFrameRate, 1));
    if (!started_ || (vsync && !clockPaces_ && vsyncHolds(now, period))) {
        // The next deadline counts from this frame's end.
        deadline_ = now;
        previousFrame_ = now;
        started_ = true;
        return;
    }
    deadline_ += period;
    if (deadline_ <= now) {
        // Late: show it now, and skip the periods already missed so the next frame gets a full one.
        deadline_ += (now - deadline_) / period * period;
        return;
    }
    clock_.sleep(deadline_ - now);
}

bool FramePacer::vsyncHolds(std::uint64_t now, std::uint64_t period) {
    intervals_[intervalsSeen_ % kJudgedFrames] = now - previousFrame_;
    ++intervalsSeen_;
    if (intervalsSeen_ < kJudgedFrames) {
        // Too few frames to judge by yet.
        return true;
    }
    // The median frame shows how far apart presents keep the frames: a display refresh when vsync
    // waits, the frame's own work when it does not. A display up to a twentieth faster than the
    // target still counts as holding it (a 61 Hz screen need not be paced to 60).
    std::array<std::uint64_t, kJudgedFrames> sorted = intervals_;
    const auto middle = sorted.begin() + kJudgedFrames / 2;
    std::nth_element(sorted.begin(), middle, sorted.end());
    if (*middle * 20 >= period * 19) {
        return true;
    }
    clockPaces_ = true;
    return false;
}

} // namespace platform
