/*
 * Each piece counts its own runs in an atomic, since pieces may run on different threads, and the
 * counts are read once runSideBySide has returned. A skipped or repeated piece thus shows up by
 * its index.
 */
#include "platform/core/SideBySide.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace {

TEST(SideBySide, EveryPieceRunsExactlyOnceWhateverTheThreads) {
    for (const std::size_t count : {0u, 1u, 7u, 300u}) {
        // The combinations include no pieces at all and far more threads than pieces.
        for (const unsigned threads : {1u, 2u, 8u, 64u}) {
            std::vector<std::atomic<int>> runs(count);
            platform::runSideBySide(
                count, [&runs](std::size_t i) { ++runs[i]; }, threads);
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(runs[i].load(), 1) << "piece " << i << " of " << count << " on " << threads;
            }
        }
    }
}

TEST(SideBySide, AFailingPieceStopsNoOtherAndIsReportedAfterAll) {
    std::vector<std::atomic<int>> runs(50);
    const auto work = [&runs](std::size_t i) {
        ++runs[i];
        if (i == 3 || i == 30) {
            throw std::runtime_error("piece " + std::to_string(i));
        }
    };
    // Two pieces throw, yet the caller gets a single exception.
    EXPECT_THROW(platform::runSideBySide(runs.size(), work, 4), std::runtime_error);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].load(), 1) << i;
    }
}

} // namespace
