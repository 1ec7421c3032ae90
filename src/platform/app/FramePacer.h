#pragma once
// Keeps a window's frames to a target rate on a deadline that accumulates period by period.
//
// A frame that ends early sleeps until its deadline. A frame that ends late is shown at once, and
// the deadline moves on by the whole periods it missed, so a slow frame never waits an extra period
// and a fast one never rushes to catch up. While vsync already holds presentation to a display no
// faster than the target, the pacer leaves the waiting to it.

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

    /// Waits as needed to keep to the target rate. vsyncBlocks says that presenting already waits
    /// for a display refresh no faster than the target, so another wait would only lose time.
    void pace(int targetFrameRate, bool vsyncBlocks);

private:
    PacerClock& clock_;
    std::uint64_t deadline_ = 0;
    bool started_ = false;
};

} // namespace platform
