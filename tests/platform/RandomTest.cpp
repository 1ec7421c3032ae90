// Seeded random draws: range ends as the game expects them, the same seed gives the same run, and the
// engine's named streams are each a sequence of their own.

#include "platform/core/Random.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <vector>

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

// The next few values of a stream.
std::vector<float> firstDraws(platform::Random& random) {
    std::vector<float> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(random.value());
    }
    return draws;
}

TEST(Random, NamedStreamsRepeatBySeedAndNameAndLeaveEveryOtherStreamAlone) {
    platform::Engine engine(7);
    const std::vector<float> game = firstDraws(platform::Engine(7).random());
    const std::vector<float> shake = firstDraws(platform::Engine(7).stream("shake"));
    // Drawing from one stream moves no other: the game's and another name's come out as if alone.
    for (int i = 0; i < 1000; ++i) {
        engine.stream("particles").value();
        engine.soundRandom().value();
    }
    EXPECT_EQ(firstDraws(engine.stream("shake")), shake);
    EXPECT_EQ(firstDraws(engine.random()), game);

    const struct {
        const char* what;
        std::uint64_t seed;
        const char* name;
    } others[] = {
        {"another name", 7, "scenery"}, {"another seed", 8, "shake"}, {"the game's own", 7, nullptr}};
    for (const auto& other : others) {
        platform::Engine e(other.seed);
        EXPECT_NE(firstDraws(other.name != nullptr ? e.stream(other.name) : e.random()), shake) << other.what;
    }
}
