#pragma once
// Keeps a window's frames to a target rate on a deadline that accumulates period by period.
//
// A frame that ends early sleeps until its deadline. A frame that ends late is shown at once, and
// the deadline moves on by the whole periods it missed, so a slow frame never waits an extra period
// and a fast one never rushes to catch up.
//
// A renderer that presents with vsync would hold the frames to the display, and the pacer leaves
// the waiting to it while it does. It does not always: a virtual display, a hidden window or a
// driver may return from present at once. So the pacer watches how far apart the frames left to
// vsync actually came; once they came faster than the target, the clock paces them from then on.

#include <array>
#include <cstddef>
#include <cstdint>

namespace platform {

/// The time source a pacer reads and sleeps on; a fake one drives the tests.
class PacerClock {
public:
    virtual ~PacerClock() = default;
    /// The current time in ticks.
    virtual std::uint64_t now() = 0;
    /// Ticks in one second.
    virtual std::uint64_t frequency() = 0;
    /// Sleeps for about this many ticks (a little more is fine; the deadline absorbs it).
    virtual void sleep(std::uint64_t ticks) = 0;
};

class FramePacer {
public:
    explicit FramePacer(PacerClock& clock) : clock_(clock) {}

    /// Waits as needed to keep to the target rate; called once a frame, right after presenting.
    /// vsync says that the renderer presents with vsync on.
    void pace(int targetFrameRate, bool vsync);

    /// Whether presenting with vsync has been seen not to wait, so that the clock paces the frames.
    bool presentSeenNotToWait() const { return clockPaces_; }

private:
    /// Notes how long after the previous frame this one came, and whether the frames left to vsync
    /// still come no faster than the target.
    bool vsyncHolds(std::uint64_t now, std::uint64_t period);

    // The frames vsync is judged by: enough for a few quick presents (a swap chain filling, a stall
    // catching up) not to sway the median.
    static constexpr std::size_t kJudgedFrames = 31;

    PacerClock& clock_;
    std::uint64_t deadline_ = 0;
    bool started_ = false;
    bool clockPaces_ = false;
    // The intervals between the latest frames left to vsync, oldest overwritten first.
    std::array<std::uint64_t, kJudgedFrames> intervals_{};
    std::size_t intervalsSeen_ = 0;
    std::uint64_t previousFrame_ = 0;
};

} // namespace platform
