// The spawner: the probability bands by travelled distance, the first forty entities, spawning by
// new ground, the empty stretches, the cube zone, the template lookup and the clean-up trigger.

#include "EntityHelpers.h"
#include "entities/EnemyKinds.h"
#include "entities/PrefabManager.h"
#include "entities/SpawnBands.h"
#include "entities/SpawnEnemies.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Game::SpawnBands;
using Game::SpawnEnemies;

// A band's share of the whole draw in percent. The total grows as bands open, so a band of fixed
// width loses share: the healer's 0.05 is 4.9% of 1.011 at T = 0 but 2.4% of about 2.059 at T =
// 1000.
float share(const SpawnBands& bands, std::string_view kind) {
    return bands.width(kind) / bands.total() * 100.0f;
}

// The normal enemy's band is the position band.
constexpr const char* kPositionBand = "Enemy";

TEST(SpawnBands, TellingRowsMatchTheirShares) {
    struct Row {
        float t;
        const char* kind;
        float percent;
    };
    // At T = 0 the widths are 0.05, 0.95, 0.01 and 0.001, which add up to the 1.011 checked below.
    // The percentages are rounded to one decimal, hence the tolerance of 0.05.
    const Row rows[] = {
        {0.0f, "HealerEnemy", 4.9f},          {0.0f, kPositionBand, 94.0f},
        {0.0f, "GoldenEnemy", 1.0f},          {0.0f, "GoldenEnemy 1", 0.1f},
        {1000.0f, "HealerEnemy", 2.4f},       {1000.0f, kPositionBand, 46.1f},
        {1000.0f, "SpikeEnemy", 24.3f},       {1000.0f, "SuperSpikeEnemy", 5.7f},
        {1000.0f, "DirectionEnemy", 4.9f},    {1000.0f, "SuperDuperSpikeEnemy", 4.9f},
        {1000.0f, "DetDirectionEnemy", 4.9f}, {1000.0f, "SuccEnemy", 3.2f},
        {1000.0f, "GoldenEnemy", 1.5f},       {1000.0f, "MissileEnemy", 1.4f},
        {1000.0f, "GoldenEnemy 1", 0.5f},     {1000.0f, "BlackHole", 0.3f},
        {10000.0f, kPositionBand, 12.9f},     {10000.0f, "SuperSpikeEnemy", 15.8f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(share(SpawnBands::at(row.t, 1.0f, false), row.kind), row.percent, 0.05f)
            << "T " << row.t << " band " << row.kind;
    }
    // Nothing else is open at the start, and gravity stays closed without its upgrade.
    EXPECT_EQ(SpawnBands::at(0.0f, 1.0f, false).total(), 1.011f);
    // The third argument of at alone decides this: the same distance and gold factor give gravity
    // no width without it and some width with it.
    EXPECT_EQ(SpawnBands::at(1000.0f, 1.0f, false).width("GravityEnemy"), 0.0f);
    EXPECT_GT(SpawnBands::at(1000.0f, 1.0f, true).width("GravityEnemy"), 0.0f);
}

TEST(SpawnBands, DangerousBandsOpenAtTheirDistances) {
    const struct {
        const char* kind;
        float opensAt;
    } cases[] = {{"SpikeEnemy", 50.0f},
                 {"BlackHole", 50.0f},
                 {"MissileEnemy", 50.0f},
                 {"SuperSpikeEnemy", 400.0f},
                 {"SuperDuperSpikeEnemy", 1000.0f}};
    // The opening distance is inclusive. SpikeEnemy has no width at 49 and some at 50, so changing
    // the comparison from "at least" to "more than" would fail here.
    for (const auto& c : cases) {
        EXPECT_EQ(SpawnBands::at(c.opensAt - 1.0f, 1.0f, false).width(c.kind), 0.0f) << c.kind;
        EXPECT_GT(SpawnBands::at(c.opensAt, 1.0f, false).width(c.kind), 0.0f) << c.kind;
    }
    // The gold factor multiplies both gold widths: at T = 0, 0.01 becomes 0.03 and 0.001 becomes
    // 0.003.
    const SpawnBands gold = SpawnBands::at(0.0f, 3.0f, false);
    EXPECT_FLOAT_EQ(gold.width("GoldenEnemy"), 0.03f);
    EXPECT_FLOAT_EQ(gold.width("GoldenEnemy 1"), 0.003f);
}

// At T = 1000 the bands, laid end to end, run: healer to 0.05, position to 1, spike to 1.5, direction
// to 1.6, golden to 1.63, black hole to 1.6355, cash to 1.6465, super spike to 1.7632, missile to
// 1.7922, super-duper spike to 1.8922, gravity (0.03 wide when open), determined direction (0.1),
// succ (0.0667).
TEST(SpawnBands, BandsLieEndToEndInTheirOrder) {
    // Opening gravity shifts every band after it by 0.03. A draw of 1.9 is DetDirectionEnemy while
    // gravity is closed, but lies in gravity's stretch from 1.8922 to 1.9222 when it is open; 1.95
    // then falls to DetDirectionEnemy. Reordering the bands would break these draws even though
    // the widths stayed the same.
    const struct {
        float r;
        bool gravity;
        const char* kind;
    } draws[] = {
        {0.04f, false, "HealerEnemy"},      {0.5f, false, kPositionBand},
        {1.25f, false, "SpikeEnemy"},       {1.55f, false, "DirectionEnemy"},
        {1.615f, false, "GoldenEnemy"},     {1.633f, false, "BlackHole"},
        {1.64f, false, "GoldenEnemy 1"},    {1.7f, false, "SuperSpikeEnemy"},
        {1.78f, false, "MissileEnemy"},     {1.85f, false, "SuperDuperSpikeEnemy"},
        {1.9f, false, "DetDirectionEnemy"}, {1.9f, true, "GravityEnemy"},
        {1.95f, true, "DetDirectionEnemy"}, {2.03f, false, "SuccEnemy"},
    };
    for (const auto& d : draws) {
        const Entities::EnemyKind* kind = SpawnBands::at(1000.0f, 1.0f, d.gravity).pick(d.r);
        ASSERT_NE(kind, nullptr) << d.r;
        EXPECT_EQ(kind->name, d.kind) << d.r << (d.gravity ? " with gravity" : "");
    }
}

TEST(SpawnBands, SeededDrawsFallIntoBandsByTheirWidths) {
    const SpawnBands bands = SpawnBands::at(1000.0f, 1.0f, true);
    // The fixed seed makes the counts repeat from run to run. With 400000 draws the widest band,
    // about 45%, has a standard error near 0.08 points, so the tolerance of 0.2 leaves room for
    // chance but not for a misplaced band.
    platform::Random random(42);
    constexpr int kDraws = 400000;
    std::map<std::string, int> counts;
    for (int i = 0; i < kDraws; ++i) {
        const Entities::EnemyKind* kind = bands.pick(random.range(0.0f, bands.total()));
        // pick gives null for a draw beyond the last band. Such draws are counted under a label
        // that matches no kind, so they cannot inflate a kind's count.
        counts[kind != nullptr ? kind->name : "the top"] += 1;
    }
    for (const Entities::EnemyKind& kind : Entities::enemyKinds()) {
        EXPECT_NEAR(100.0f * static_cast<float>(counts[kind.name]) / kDraws, share(bands, kind.name), 0.2f)
            << kind.name;
    }
    // The top of the draw lies beyond every band: the spawner makes a normal enemy of it.
    EXPECT_EQ(bands.pick(bands.total()), nullptr);
    EXPECT_EQ(bands.pick(0.0f)->name, "HealerEnemy");
    // The healer's band ends at 0.05.
    EXPECT_EQ(bands.pick(0.05f)->name, kPositionBand);
    // A band includes its lower edge and excludes its upper one. Exactly 0.05 already belongs to
    // the next band, while the largest float below it is still the healer's.
    EXPECT_EQ(bands.pick(std::nextafter(0.05f, 0.0f))->name, "HealerEnemy");
}

class SpawnerTest : public ::testing::Test {
protected:
    SpawnEnemies& spawner() { return *SpawnEnemies::Instance; }
    // Stops following the player and puts the spawner at an x position.
    void placeSpawner(float x) {
        // With the follow handle cleared, the spawner stays where it is put; otherwise the frame
        // run below could move it back to the player.
        spawner().follow = {};
        spawner().gameObject().setPosition({x, 0.0f});
        // The spawner reacts to its new place during a frame, so one call stands for one move and,
        // at most, one spawn.
        run.game.runFrames(1);
    }
    std::size_t live() const {
        std::size_t n = 0;
        for (platform::ObjectHandle h : SpawnEnemies::Instance->entities) {
            n += run.game.engine->scene().get(h) != nullptr ? 1 : 0;
        }
        return n;
    }
    testsupport::RunFixture run;
};

TEST_F(SpawnerTest, ResetPlacesFortyInARowFromTheStart) {
    const std::set<std::string> startKinds{"Enemy", "HealerEnemy", "GoldenEnemy", "GoldenEnemy 1"};
    // At least 40 and not exactly 40, because the list may already hold entities spawned ahead
    // since the reset. The first 40 are the ones the reset placed.
    ASSERT_GE(spawner().entities.size(), 40u);
    for (std::size_t i = 0; i < 40; ++i) {
        const platform::GameObject* e = run.game.engine->scene().get(spawner().entities[i]);
        ASSERT_NE(e, nullptr);
        // Entity i stands at x = 5 + i, so the row runs from 5 to 44 without a gap, and the list
        // keeps the order of placing.
        EXPECT_FLOAT_EQ(e->position().x, 5.0f + static_cast<float>(i));
        EXPECT_GE(e->position().y, -2.0f);
        EXPECT_LE(e->position().y, 201.0f);
        EXPECT_TRUE(startKinds.contains(e->name())) << e->name();
    }
    // This has to be a copy, because ResetGame refills the list and the old handles would be lost.
    const std::vector<platform::ObjectHandle> previous = spawner().entities;
    spawner().ResetGame();
    run.game.runFrames(1);
    for (platform::ObjectHandle h : previous) {
        EXPECT_EQ(run.game.engine->scene().get(h), nullptr) << "a reset clears the last run's entities";
    }
    // The forty placed by the reset do not count as distance travelled.
    EXPECT_EQ(spawner().GetDistTravelled(), 0);
}

TEST_F(SpawnerTest, NewGroundSpawnsOneEntityAheadPerFrame) {
    placeSpawner(0.0f);
    const std::size_t before = spawner().entities.size();
    const int travelled = spawner().GetDistTravelled();
    run.game.runFrames(5);
    EXPECT_EQ(spawner().entities.size(), before) << "standing still spawns nothing";
    placeSpawner(1.0f);
    // Moving from 0 to 1 is not enough, and the move to 11 then counts as one step. The travelled
    // count goes up once per spawn and not once per unit.
    EXPECT_EQ(spawner().entities.size(), before) << "one unit is not yet new ground";
    placeSpawner(11.0f);
    ASSERT_EQ(spawner().entities.size(), before + 1) << "a jump of ten units spawns once";
    EXPECT_EQ(spawner().GetDistTravelled(), travelled + 1);
    const platform::GameObject* e = run.game.engine->scene().get(spawner().entities.back());
    ASSERT_NE(e, nullptr);
    // New entities appear 30 units beyond the spawner in the direction it moves: 11 + 30 = 41
    // going on, and -25 - 30 = -55 going back.
    EXPECT_FLOAT_EQ(e->position().x, 41.0f);
    // Going back past the trailing edge spawns behind.
    placeSpawner(-25.0f);
    ASSERT_EQ(spawner().entities.size(), before + 2);
    EXPECT_FLOAT_EQ(run.game.engine->scene().get(spawner().entities.back())->position().x, -55.0f);
}

TEST_F(SpawnerTest, EmptyStretchesCountButSpawnNothing) {
    // Far back (going further back) and before the cube zone (going on).
    const struct {
        float x;
        float step;
    } stretches[] = {{-1000.0f, -5.0f}, {1200.0f, 5.0f}};
    // Each stretch is approached in the direction that breaks new ground there: -1000 to -1005,
    // and 1200 to 1205. The counts are read after the first placement, because that jump may
    // itself change them.
    for (const auto& [x, step] : stretches) {
        placeSpawner(x);
        const std::size_t before = spawner().entities.size();
        const int travelled = spawner().GetDistTravelled();
        placeSpawner(x + step);
        EXPECT_EQ(spawner().entities.size(), before) << x;
        EXPECT_EQ(spawner().GetDistTravelled(), travelled + 1) << x;
    }
}

TEST_F(SpawnerTest, PositionBandFollowsTheStretch) {
    // The arguments are the draw, the distance T and the x position. At T = 0 a draw of 0.5 lies
    // in the position band, from 0.05 to 1, and only there does x change the answer. The last case
    // draws 0.01, in the healer's band, and stays a healer at x = 800.
    EXPECT_EQ(spawner().ChooseTemplate(0.5f, 0.0f, 0.0f), "Enemy");
    EXPECT_EQ(spawner().ChooseTemplate(0.5f, 0.0f, 800.0f), "SpikeEnemy");
    EXPECT_EQ(spawner().ChooseTemplate(0.5f, 0.0f, -500.0f), "SuperSpikeEnemy");
    EXPECT_EQ(spawner().ChooseTemplate(0.5f, 0.0f, 1600.0f), "Enemy");
    EXPECT_EQ(spawner().ChooseTemplate(0.01f, 0.0f, 800.0f), "HealerEnemy");
}

TEST_F(SpawnerTest, GoldUpgradeWidensTheBandsFromTheNextReset) {
    // At T = 0 a draw of 1.02 lies beyond every band with factor 1, inside the golden band with 3.
    EXPECT_EQ(spawner().ChooseTemplate(1.02f, 0.0f, 0.0f), "Enemy");
    SaveManager::Instance->state.goldMultiplier = true;
    EXPECT_EQ(spawner().ChooseTemplate(1.02f, 0.0f, 0.0f), "Enemy") << "not before the next reset";
    // The spawner takes up the upgrade in ResetGame, so a purchase during a run leaves that run's
    // bands as they were.
    spawner().ResetGame();
    EXPECT_EQ(spawner().ChooseTemplate(1.02f, 0.0f, 0.0f), "GoldenEnemy");
}

TEST_F(SpawnerTest, CubeZoneDrawsEntitiesAsCubesByThePlayersPlace) {
    placeSpawner(1555.0f);
    EXPECT_TRUE(spawner().CubeZone());
    // Behind the zone's edge, but the spawner stands in it: still a cube.
    platform::GameObject& behind = run.spawn("Enemy", {1525.0f, 50.0f});
    run.game.runFrames(1);
    EXPECT_EQ(behind.getComponent<platform::SpriteRenderer>()->sprite(), platform::SpriteId::Square);
    // The reverse case: the entity is placed further on, at 1600, while the spawner stands outside
    // the zone at 1500. It stays a circle, so the entity's own x does not decide the shape.
    placeSpawner(1500.0f);
    EXPECT_FALSE(spawner().CubeZone());
    platform::GameObject& beyond = run.spawn("Enemy", {1600.0f, 50.0f});
    run.game.runFrames(1);
    EXPECT_EQ(beyond.getComponent<platform::SpriteRenderer>()->sprite(), platform::SpriteId::Circle);
}

TEST_F(SpawnerTest, LookupFindsTemplatesByExactName) {
    std::vector<std::string> lines;
    // The listener gathers the log lines written while it is in scope, so it must be set up before
    // the first lookup.
    platform::LogListener listener([&lines](std::string_view line) { lines.emplace_back(line); });
    const Entities::PrefabManager& prefabs = *Entities::PrefabManager::Instance;
    EXPECT_EQ(prefabs.GetPrefab("GoldenEnemy 1"), "GoldenEnemy 1");
    EXPECT_EQ(prefabs.GetPrefab("SuccEnemy"), "SuccEnemy");
    // The match is case-sensitive, and a name without a template falls back to the normal enemy
    // instead of failing. GravityEnemy falls back too, although it is a kind in the table.
    EXPECT_EQ(prefabs.GetPrefab("goldenenemy"), "Enemy");
    EXPECT_EQ(prefabs.GetPrefab("GravityEnemy"), "Enemy");
    // Each of the four lookups logs the same line once, whether or not it found the name.
    EXPECT_EQ(lines, std::vector<std::string>(4, "splittin"));
}

TEST_F(SpawnerTest, CleanUpTriggerTakesAllButNoCollect) {
    placeSpawner(300.0f);
    const platform::Vec2 below = spawner().gameObject().position() + platform::Vec2{0.0f, -16.0f};
    platform::GameObject& taken = run.spawn("Enemy", below);
    platform::GameObject& kept = run.spawn("Enemy", below + platform::Vec2{4.0f, 0.0f});
    // The tag is set before the test runs another frame, so the trigger cannot take the entity
    // untagged.
    kept.setTag("NoCollect");
    const platform::ObjectHandle keptHandle = kept.handle();
    EXPECT_TRUE(run.gone(taken.handle(), 10));
    // This is checked after the frames in which the untagged neighbour was taken, so the tagged
    // one has been through the same time near the trigger.
    EXPECT_NE(run.game.engine->scene().get(keptHandle), nullptr);
}

} // namespace
