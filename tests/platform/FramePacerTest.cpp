// The frame pacer against a fake clock: each frame "works" for a given time, then the pacer waits;
// the tests read when frames were shown.

#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::FramePacer;

// Microsecond ticks; sleeping advances time and counts as waiting.
class FakeClock : public platform::PacerClock {
public:
    std::uint64_t now() override { return time; }
    std::uint64_t frequency() override { return 1'000'000; }
    void sleep(std::uint64_t ticks) override {
        time += ticks;
        slept += ticks;
        ++sleeps;
    }

    std::uint64_t time = 0;
    std::uint64_t slept = 0;
    int sleeps = 0;
};

// Runs frames of the given work times at the target rate; returns the times they were shown.
std::vector<std::uint64_t> run(FakeClock& clock, FramePacer& pacer, const std::vector<std::uint64_t>& work,
                               int rate, bool vsync = false) {
    std::vector<std::uint64_t> shown;
    for (const std::uint64_t w : work) {
        clock.time += w;
        pacer.pace(rate, vsync);
        shown.push_back(clock.time);
    }
    return shown;
}

double averageInterval(const std::vector<std::uint64_t>& shown) {
    return static_cast<double>(shown.back() - shown.front()) / static_cast<double>(shown.size() - 1);
}

TEST(FramePacer, FastFramesAreHeldToTheTargetRate) {
    FakeClock clock;
    FramePacer pacer(clock);
    const auto shown = run(clock, pacer, std::vector<std::uint64_t>(61, 5'000), 60);
    EXPECT_NEAR(averageInterval(shown), 1'000'000.0 / 60.0, 1.0);
}

TEST(FramePacer, LateFramesAreShownAtOnceWithoutAnExtraPeriod) {
    // 28 ms frames against a 120 fps target run at 1/28 ms, not at one frame every 36 ms.
    FakeClock clock;
    FramePacer pacer(clock);
    const auto shown = run(clock, pacer, std::vector<std::uint64_t>(50, 28'000), 120);
    EXPECT_DOUBLE_EQ(averageInterval(shown), 28'000.0);
    EXPECT_EQ(clock.sleeps, 0);
}

TEST(FramePacer, ASlowFrameDoesNotMakeTheNextOnesRush) {
    // After a stall the deadline skips the missed periods: the following frames are paced at the
    // target interval again instead of running back to back to catch up.
    FakeClock clock;
    FramePacer pacer(clock);
    std::vector<std::uint64_t> work(10, 2'000);
    work.push_back(100'000);
    work.insert(work.end(), 10, 2'000);
    const auto shown = run(clock, pacer, work, 100);
    for (std::size_t i = 12; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i] - shown[i - 1], 10'000u) << "frame " << i;
    }
}

TEST(FramePacer, KeepsTheAverageRateWhenFramesVaryAroundThePeriod) {
    // Frames just under and just over the period alternate; the accumulating deadline gives the
    // late ones back their time, so the average interval stays at the period.
    FakeClock clock;
    FramePacer pacer(clock);
    std::vector<std::uint64_t> work;
    for (int i = 0; i < 100; ++i) {
        work.push_back(i % 2 == 0 ? 6'000 : 11'000);
    }
    const auto shown = run(clock, pacer, work, 100);
    EXPECT_NEAR(averageInterval(shown), 10'000.0, 100.0);
}

TEST(FramePacer, LeavesTheWaitingToVsync) {
    FakeClock clock;
    FramePacer pacer(clock);
    run(clock, pacer, std::vector<std::uint64_t>(20, 1'000), 60, true);
    EXPECT_EQ(clock.sleeps, 0);
}

} // namespace
