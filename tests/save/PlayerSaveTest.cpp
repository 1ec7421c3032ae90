/*
 * Checks what the save record works out from its stored fields: level from experience, play values
 * from upgrade steps, unlock lists, the shape sprite and the kill event. The tests set public
 * fields on a fresh PlayerSave and compare its getters with tables of expected numbers, with no
 * scene or file involved. The first half covers values the shop and settings can produce. The
 * second half feeds in extreme ones and expects the getters to answer as for the nearest permitted
 * step, while the stored fields stay untouched.
 */
#include "save/PlayerSave.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Game::PlayerSave;

TEST(PlayerSave, LevelFollowsTheCumulativeCurve) {
    // Pairs sit on both sides of a threshold: 331 is still level 1 and 332 is level 2. The steps
    // widen as they go, 332, then 367 (699 - 332), then 406 (1105 - 699). The last two rows hold
    // the ends: huge experience stops at 99 and negative experience stays at 1.
    const std::pair<float, int> table[] = {
        {0.0f, 1},     {331.0f, 1},     {332.0f, 2},     {698.0f, 2},  {699.0f, 3},  {1104.0f, 3},
        {1105.0f, 4},  {1553.0f, 4},    {1554.0f, 5},    {2050.0f, 5}, {2051.0f, 6}, {5433.0f, 10},
        {5434.0f, 11}, {447780.0f, 50}, {447781.0f, 51}, {1e12f, 99},  {-5.0f, 1},
    };
    for (const auto& [xp, level] : table) {
        PlayerSave record;
        record.xp = xp;
        EXPECT_EQ(record.GetLevel(), level) << xp;
    }
}

TEST(PlayerSave, DerivedValuesByLevel) {
    struct Row {
        int level;
        float sensitivity, slowmo, split, missileChance, autoBounce, explosionChance, explosionSize;
        // Juice is 15 * (level + 1) and combo 2 * (level + 1). The threshold is 1300 / level cut
        // to an int, so level 3 gives 433 and level 7 gives 185; level 0 cannot divide and has the
        // fixed 999999.
        int juice, combo, threshold;
    };
    // Sensitivity uses the level as its step 0..4, so rows past 4 leave it at the default step.
    const Row table[] = {
        {0, 2.25f, 0.35f, 0.0f, 0.0f, 2.0f, 0.0f, 1.0f, 15, 2, 999999},
        {1, 1.5f, 0.3f, 0.02f, 0.015f, 2.65f, 0.035f, 1.0f + 1.0f / 9.0f, 30, 4, 1300},
        {3, 0.5f, 0.2f, 0.06f, 0.045f, 3.95f, 0.105f, 1.0f + 3.0f / 9.0f, 60, 8, 433},
        {4, 0.25f, 0.15f, 0.08f, 0.06f, 4.6f, 0.14f, 1.0f + 4.0f / 9.0f, 75, 10, 325},
        {6, 1.0f, 0.05f, 0.12f, 0.09f, 5.9f, 0.21f, 1.0f + 6.0f / 9.0f, 105, 14, 216},
        {7, 1.0f, 0.045f, 0.14f, 0.105f, 6.55f, 0.245f, 1.0f + 7.0f / 9.0f, 120, 16, 185},
        {9, 1.0f, 0.035f, 0.18f, 0.135f, 7.85f, 0.315f, 2.0f, 150, 20, 144},
    };
    for (const Row& row : table) {
        PlayerSave s;
        s.sensitivity = row.level <= 4 ? row.level : 2;
        s.slowmoUpgrade = s.splitUpgrade = s.missileBounceUpgrade = s.autoUpgrade = row.level;
        s.explosionUpgrade = s.juiceUpgrade = s.comboUpgrade = s.missileUpgrade = row.level;
        s.speedUpgrade = row.level;
        EXPECT_NEAR(s.GetSensitivity(), row.sensitivity, 1e-6f) << row.level;
        EXPECT_NEAR(s.GetSlowmoSpeed(), row.slowmo, 1e-6f) << row.level;
        EXPECT_NEAR(s.GetSplitChance(), row.split, 1e-6f) << row.level;
        EXPECT_NEAR(s.GetMissileChance(), row.missileChance, 1e-6f) << row.level;
        EXPECT_NEAR(s.GetAutoUpgrade(), row.autoBounce, 1e-6f) << row.level;
        EXPECT_NEAR(s.GetExplosionChance(), row.explosionChance, 1e-6f) << row.level;
        EXPECT_NEAR(s.GetExplosionSize(), row.explosionSize, 1e-6f) << row.level;
        EXPECT_EQ(s.GetJuice(), row.juice) << row.level;
        EXPECT_EQ(s.GetMaxCombo(), row.combo) << row.level;
        EXPECT_EQ(s.GetMissileThreshold(), row.threshold) << row.level;
        // Exact comparison works here because small whole numbers have exact float values; the
        // fractions above need a tolerance.
        EXPECT_EQ(s.GetLaunchSpeed(), 8.0f + static_cast<float>(row.level));
    }
    // The two slow-motion constants are single-precision values, compared exactly.
    PlayerSave s;
    // Level 6 is the last step of the steep line, which loses 1/20 a level. From level 7 the value
    // loses only 1/200 a level, counted from 0.05, so it stays above zero: continuing the steep
    // line would give 0 at level 7.
    s.slowmoUpgrade = 6;
    EXPECT_EQ(s.GetSlowmoSpeed(), 0.35f - 6.0f / 20.0f);
    s.slowmoUpgrade = 7;
    EXPECT_EQ(s.GetSlowmoSpeed(), 0.05f - 1.0f / 200.0f);
    for (int d = 0; d < 3; ++d) {
        s.difficulty = d;
        EXPECT_EQ(s.GetDifficultyScale(), 0.5f + 0.5f * static_cast<float>(d));
    }
    EXPECT_EQ(s.GetGoldMultiplier(), 1.0f);
    s.goldMultiplier = true;
    EXPECT_EQ(s.GetGoldMultiplier(), 3.0f);
}

TEST(PlayerSave, UnlocksAndColourFlags) {
    PlayerSave s;
    s.pink = false;
    s.red = false;
    EXPECT_FALSE(s.IsColorUnlocked("purple"));
    // With the pink flag cleared it is "purple" that is locked, while the name "pink" stays open.
    EXPECT_TRUE(s.IsColorUnlocked("pink"));
    EXPECT_FALSE(s.IsColorUnlocked("red"));
    // Names are matched with their case, and a name the lookup does not know counts as unlocked,
    // so "Red" passes although "red" is locked.
    EXPECT_TRUE(s.IsColorUnlocked("Red"));
    EXPECT_TRUE(s.IsColorUnlocked("blue"));
    EXPECT_EQ(s.GetShapeUnlocks(), (std::array<bool, 6>{true, false, false, false, false, false}));
    // Positions in the list are the shape indices, so triangle fills slot 2 and blob slot 5. The
    // face flag shows up in the extra list instead, in slot 1.
    s.triangle = s.blob = s.face = true;
    EXPECT_EQ(s.GetShapeUnlocks(), (std::array<bool, 6>{true, false, true, false, false, true}));
    EXPECT_EQ(s.GetExtraUnlocks(), (std::array<bool, 6>{true, true, false, false, false, false}));
    EXPECT_EQ(s.GetColor(), (Game::Color{0.317f, 0.761f, 1.0f, 1.0f}));
}

// The record knows its shape sprite by itself, with no scene round it.
TEST(PlayerSave, TheShapeSpriteFollowsTheChosenIndex) {
    const std::pair<int, platform::SpriteId> table[] = {
        {0, platform::SpriteId::Circle},   {1, platform::SpriteId::Square},
        {2, platform::SpriteId::Triangle}, {3, platform::SpriteId::Pentagon},
        {4, platform::SpriteId::Heart},    {5, platform::SpriteId::Blob},
        {6, platform::SpriteId::Circle},   {-1, platform::SpriteId::Circle},
    };
    // One record serves all rows, since the sprite depends on the index alone. Indices outside 0
    // to 5 fall back to the circle.
    PlayerSave s;
    for (const auto& [index, sprite] : table) {
        s.currentShapeInt = index;
        EXPECT_EQ(s.GetShape(), sprite) << index;
    }
}

TEST(PlayerSave, KillEventCountsUpToItsGoalOnce) {
    // The default goal is 1500: 2000 kills are cut to it, 1500 reach it exactly, and 1499 leave
    // the face locked.
    const std::tuple<int, int, bool> table[] = {{2000, 1500, true}, {1500, 1500, true}, {1499, 1499, false}};
    for (const auto& [kills, count, face] : table) {
        PlayerSave s;
        s.UpdateEvent(kills);
        EXPECT_EQ(s.eventKills, count) << kills;
        EXPECT_EQ(s.face, face) << kills;
    }
    PlayerSave s;
    s.UpdateEvent(1500);
    // Clearing the flag by hand shows whether a later update grants the face again; once the count
    // stands at the goal it must not.
    s.face = false;
    s.UpdateEvent(10);
    EXPECT_EQ(s.eventKills, 1500);
    EXPECT_FALSE(s.face);
    PlayerSave nearLimit;
    // 2147483000 + 1000 is past the largest int, 2147483647, so the count has to be limited to the
    // goal without forming that sum in an int.
    nearLimit.eventKills = 2147483000;
    nearLimit.desiredEventKills = 2147483600;
    nearLimit.UpdateEvent(1000);
    EXPECT_EQ(nearLimit.eventKills, 2147483600);
}

} // namespace

namespace {

// What a record plays with at the shop's lowest and highest levels (the reference values above).
struct Derived {
    // The constants below fill these by position, and the order differs from the Row table above,
    // so a new field must be added in the same place in both constants.
    int juice, combo, threshold;
    float launch, slowmo, split, missileChance, autoBounce, explosionChance, explosionSize;
};
constexpr Derived kAtLevel0{15, 2, 999999, 8.0f, 0.35f, 0.0f, 0.0f, 2.0f, 0.0f, 1.0f};
constexpr Derived kAtLevel9{150, 20, 144, 17.0f, 0.035f, 0.18f, 0.135f, 7.85f, 0.315f, 2.0f};

void expectDerived(const PlayerSave& s, const Derived& d) {
    EXPECT_EQ(s.GetJuice(), d.juice);
    EXPECT_EQ(s.GetMaxCombo(), d.combo);
    EXPECT_EQ(s.GetMissileThreshold(), d.threshold);
    EXPECT_EQ(s.GetLaunchSpeed(), d.launch);
    EXPECT_NEAR(s.GetSlowmoSpeed(), d.slowmo, 1e-6f);
    EXPECT_NEAR(s.GetSplitChance(), d.split, 1e-6f);
    EXPECT_NEAR(s.GetMissileChance(), d.missileChance, 1e-6f);
    EXPECT_NEAR(s.GetAutoUpgrade(), d.autoBounce, 1e-6f);
    EXPECT_NEAR(s.GetExplosionChance(), d.explosionChance, 1e-6f);
    EXPECT_NEAR(s.GetExplosionSize(), d.explosionSize, 1e-6f);
}

} // namespace

TEST(PlayerSave, AbsurdStoredLevelsPlayAsTheShopsLowestOrHighestLevel) {
    // The extremes catch arithmetic done before the level is limited: level + 1 overflows at kMax,
    // for example.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    for (const int below : {-1, -1000, kMin}) {
        SCOPED_TRACE(below);
        PlayerSave s;
        s.juiceUpgrade = s.slowmoUpgrade = s.comboUpgrade = s.speedUpgrade = s.missileUpgrade = below;
        s.missileBounceUpgrade = s.splitUpgrade = s.autoUpgrade = s.explosionUpgrade = below;
        expectDerived(s, kAtLevel0);
        // The stored values themselves are kept, so the text still round-trips.
        EXPECT_EQ(s.comboUpgrade, below);
    }
    // 10 is the first value past the shop's top level, 9.
    for (const int above : {10, 1000, kMax}) {
        SCOPED_TRACE(above);
        PlayerSave s;
        s.juiceUpgrade = s.slowmoUpgrade = s.comboUpgrade = s.speedUpgrade = s.missileUpgrade = above;
        s.missileBounceUpgrade = s.splitUpgrade = s.autoUpgrade = s.explosionUpgrade = above;
        expectDerived(s, kAtLevel9);
    }
    // The base health is held to what the shop's levels can make of it, summed without overflow.
    const struct {
        // Health is the base plus 15 a level, held between 15 and 150: 0 + 3 * 15 = 45 and -100 +
        // 9 * 15 = 35. The rows with kMin and kMax land on one of the two bounds.
        int juice, juiceUpgrade, health;
    } health[] = {{kMin, 0, 15},  {kMin, kMax, 15}, {kMax, kMax, 150},
                  {kMax, 0, 150}, {0, 3, 45},       {-100, 9, 35}};
    for (const auto& row : health) {
        PlayerSave s;
        s.juice = row.juice;
        s.juiceUpgrade = row.juiceUpgrade;
        EXPECT_EQ(s.GetJuice(), row.health) << row.juice << " " << row.juiceUpgrade;
    }
}

TEST(PlayerSave, AbsurdSettingsAndExperiencePlayAsTheNearestStep) {
    const struct {
        // The same number goes into both settings, though their tops differ: sensitivity ends at
        // step 4 and difficulty at step 2, so 5 is past both.
        int step;
        float sensitivity, difficulty;
    } steps[] = {{std::numeric_limits<int>::min(), 2.25f, 0.5f},
                 {-1, 2.25f, 0.5f},
                 {5, 0.25f, 1.5f},
                 {std::numeric_limits<int>::max(), 0.25f, 1.5f}};
    for (const auto& row : steps) {
        PlayerSave s;
        s.sensitivity = s.difficulty = row.step;
        EXPECT_EQ(s.GetSensitivity(), row.sensitivity) << row.step;
        EXPECT_EQ(s.GetDifficultyScale(), row.difficulty) << row.step;
    }
    // NaN fails every ordered comparison, so a plain range check can let it through, and turning
    // NaN or an infinity into an int is undefined. NaN has to read as level 1.
    const std::pair<float, int> levels[] = {{std::numeric_limits<float>::quiet_NaN(), 1},
                                            {std::numeric_limits<float>::infinity(), 99},
                                            {-std::numeric_limits<float>::infinity(), 1},
                                            {3e38f, 99}};
    for (const auto& [xp, level] : levels) {
        PlayerSave s;
        s.xp = xp;
        EXPECT_EQ(s.GetLevel(), level) << xp;
    }
}
