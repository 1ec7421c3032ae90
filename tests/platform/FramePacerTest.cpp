// The frame pacer against a fake clock: each frame "works" for a given time, then the pacer waits;
// the tests read when frames were shown.

#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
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

// A display that shows a frame at its next refresh; presenting waits for it when vsync blocks.
struct Display {
    /// Refreshes a second; 0 when presenting returns at once.
    double refreshHz = 0.0;

    void present(FakeClock& clock) const {
        if (refreshHz > 0.0) {
            const double refresh = 1'000'000.0 / refreshHz;
            const double next = std::floor(static_cast<double>(clock.time) / refresh) + 1.0;
            clock.time = static_cast<std::uint64_t>(std::llround(next * refresh));
        }
    }
};

// Runs frames that work, present on the display, then pace; returns when each was shown.
std::vector<std::uint64_t> runOnDisplay(FakeClock& clock, FramePacer& pacer, const Display& display,
                                        int frames, std::uint64_t work, int rate, bool vsync) {
    std::vector<std::uint64_t> shown;
    for (int i = 0; i < frames; ++i) {
        clock.time += work;
        display.present(clock);
        shown.push_back(clock.time);
        pacer.pace(rate, vsync);
    }
    return shown;
}

double averageIntervalOfLast(const std::vector<std::uint64_t>& shown, std::size_t count) {
    return averageInterval(
        std::vector<std::uint64_t>(shown.end() - static_cast<std::ptrdiff_t>(count), shown.end()));
}

struct DisplayCase {
    const char* name;
    double refreshHz;
    bool vsync;
    int rate;
    std::uint64_t work;
    // The average time between frames once the pacer has judged the display, in microseconds.
    double interval;
    // Whether the clock paces (sleeps); otherwise the waiting is left to presenting.
    bool clockPaces;
};

TEST(FramePacer, LeavesTheWaitingToVsyncOnlyWhilePresentingHoldsTheFramesToTheTarget) {
    const DisplayCase cases[] = {
        {"vsync on, but presenting returns at once", 0.0, true, 120, 3'800, 8'333.0, true},
        {"vsync on, presenting returns at once, full mode", 0.0, true, 60, 3'800, 16'666.0, true},
        {"vsync off", 0.0, false, 60, 2'000, 16'666.0, true},
        {"vsync at the target", 60.0, true, 60, 5'000, 1'000'000.0 / 60.0, false},
        {"vsync slower than the target", 60.0, true, 120, 5'000, 1'000'000.0 / 60.0, false},
        {"vsync a little slower than the target", 59.94, true, 60, 5'000, 1'000'000.0 / 59.94, false},
        {"vsync a little faster than the target", 61.0, true, 60, 5'000, 1'000'000.0 / 61.0, false},
        {"vsync much faster than the target", 144.0, true, 120, 2'000, 8'333.0, true},
        {"vsync faster than the target, heavy frames", 144.0, true, 60, 9'000, 16'666.0, true},
    };
    for (const DisplayCase& c : cases) {
        FakeClock clock;
        FramePacer pacer(clock);
        const auto shown = runOnDisplay(clock, pacer, Display{c.refreshHz}, 300, c.work, c.rate, c.vsync);
        EXPECT_NEAR(averageIntervalOfLast(shown, 200), c.interval, 40.0) << c.name;
        EXPECT_EQ(clock.slept > 0, c.clockPaces) << c.name;
        EXPECT_EQ(pacer.presentSeenNotToWait(), c.clockPaces && c.vsync) << c.name;
    }
}

TEST(FramePacer, AFewQuickPresentsAmongHeldOnesKeepTheWaitingWithVsync) {
    // The first presents of a window (its buffers filling) and those after a stall can return at
    // once even where vsync waits; that is no reason to pace by the clock as well.
    FakeClock clock;
    FramePacer pacer(clock);
    const Display display{60.0};
    runOnDisplay(clock, pacer, display, 4, 1'000, 60, true);
    for (int i = 0; i < 10; ++i) {
        runOnDisplay(clock, pacer, Display{}, 3, 1'000, 60, true);
        runOnDisplay(clock, pacer, display, 30, 1'000, 60, true);
    }
    EXPECT_FALSE(pacer.presentSeenNotToWait());
    EXPECT_EQ(clock.slept, 0u);
}

TEST(FramePacer, TakesOverWhenPresentingStopsHoldingTheFrames) {
    // Each step continues the run before it with the same pacer: the display stops waiting (a
    // hidden window), or the target drops below the display's rate.
    struct Step {
        const char* name;
        double refreshHz;
        int rate;
        double interval;
    };
    const Step sequences[][2] = {
        {{"held by a 60 Hz display", 60.0, 60, 1'000'000.0 / 60.0},
         {"then presenting returns at once", 0.0, 60, 16'666.0}},
        {{"held by a 100 Hz display at 120", 100.0, 120, 10'000.0},
         {"then the target drops to 60", 100.0, 60, 16'666.0}},
    };
    for (const auto& sequence : sequences) {
        FakeClock clock;
        FramePacer pacer(clock);
        for (const Step& step : sequence) {
            const auto shown =
                runOnDisplay(clock, pacer, Display{step.refreshHz}, 300, 2'000, step.rate, true);
            EXPECT_NEAR(averageIntervalOfLast(shown, 200), step.interval, 60.0) << step.name;
        }
        EXPECT_TRUE(pacer.presentSeenNotToWait()) << sequence[1].name;
    }
}

} // namespace
