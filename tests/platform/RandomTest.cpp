// Seeded random draws: range ends as the game expects them, and the same seed gives the same run.

#include "platform/core/Random.h"

#include <gtest/gtest.h>

// Each loop turn mixes integer, real and sphere draws from one generator and asserts their bounds;
// the second test runs three generators in step, two of them sharing a seed.
TEST(Random, IntegerRangeExcludesItsUpperEndAndRealRangeReachesBoth) {
    platform::Random random(42);
    bool sawLow = false;
    bool sawHigh = false;
    for (int i = 0; i < 20000; ++i) {
        const int n = random.range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        sawLow |= n == 3;
        sawHigh |= n == 5;
        const float f = random.range(-2.0f, 2.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 2.0f);
        const platform::Vec3 p = random.insideUnitSphere();
        ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal ends leave no value in between, so the lower end itself comes back.
    EXPECT_EQ(random.range(7, 7), 7);
    EXPECT_EQ(random.range(0, 1), 0);
}

TEST(Random, SameSeedSameSequence) {
    platform::Random a(2026);
    platform::Random b(2026);
    platform::Random c(2027);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const int x = a.range(0, 1000000);
        ASSERT_EQ(x, b.range(0, 1000000));
        differences += x != c.range(0, 1000000) ? 1 : 0;
    }
    // Two unrelated draws from a million values rarely match, so 90 of 100 leaves room for chance,
    // while an ignored seed would give 0.
    EXPECT_GT(differences, 90);
}
