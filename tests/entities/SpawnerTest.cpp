// The spawner: the probability bands by travelled distance, the first forty entities, spawning by
// new ground, the empty stretches, the cube zone, the template lookup and the clean-up trigger.

#include "EntityHelpers.h"
#include "entities/PrefabManager.h"
#include "entities/SpawnBands.h"
#include "entities/SpawnEnemies.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Game::SpawnBands;
using Game::SpawnEnemies;
using Game::SpawnKind;

// The tests work at two levels. Those on the bands ask for the table of widths at a given distance
// and compare widths, shares and picks, with no game running. Those on the spawner drive a running
// game: they move the spawner's own object, run a frame so that it reacts, and read its entity
// list and travelled count before and after. A width is a share only relative to the table's
// total, which grows as more bands open, so percentages are width over total.
float share(const SpawnBands& bands, SpawnKind kind) {
    return bands.widths()[static_cast<std::size_t>(kind)] / bands.total() * 100.0f;
}

TEST(SpawnBands, TellingRowsMatchTheirShares) {
    struct Row {
        float t;
        SpawnKind kind;
        float percent;
    };
    // The percentages are rounded to one decimal, which is why the comparison allows 0.05. At T =
    // 0 the total is 1.011, so the golden width of 0.01 makes 0.01 / 1.011 = 0.989 percent, listed
    // as 1.0.
    const Row rows[] = {
        {0.0f, SpawnKind::Healer, 4.9f},
        {0.0f, SpawnKind::Position, 94.0f},
        {0.0f, SpawnKind::Golden, 1.0f},
        {0.0f, SpawnKind::Cash, 0.1f},
        {1000.0f, SpawnKind::Healer, 2.4f},
        {1000.0f, SpawnKind::Position, 46.1f},
        {1000.0f, SpawnKind::Spike, 24.3f},
        {1000.0f, SpawnKind::SuperSpike, 5.7f},
        {1000.0f, SpawnKind::Direction, 4.9f},
        {1000.0f, SpawnKind::SuperDuperSpike, 4.9f},
        {1000.0f, SpawnKind::DeterminedDirection, 4.9f},
        {1000.0f, SpawnKind::Succ, 3.2f},
        {1000.0f, SpawnKind::Golden, 1.5f},
        {1000.0f, SpawnKind::Missile, 1.4f},
        {1000.0f, SpawnKind::Cash, 0.5f},
        {1000.0f, SpawnKind::BlackHole, 0.3f},
        {10000.0f, SpawnKind::Position, 12.9f},
        {10000.0f, SpawnKind::SuperSpike, 15.8f},
    };
    for (const Row& row : rows) {
        EXPECT_NEAR(share(SpawnBands::at(row.t, 1.0f, false), row.kind), row.percent, 0.05f)
            << "T " << row.t << " band " << static_cast<int>(row.kind);
    }
    // Nothing else is open at the start, and gravity stays closed without its upgrade.
    EXPECT_EQ(SpawnBands::at(0.0f, 1.0f, false).total(), 1.011f);
    // Distance alone does not open the gravity band: at the same T of 1000 its width is zero or
    // positive depending on the last argument.
    EXPECT_EQ(SpawnBands::at(1000.0f, 1.0f, false).widths()[static_cast<std::size_t>(SpawnKind::Gravity)],
              0.0f);
    EXPECT_GT(SpawnBands::at(1000.0f, 1.0f, true).widths()[static_cast<std::size_t>(SpawnKind::Gravity)],
              0.0f);
}

TEST(SpawnBands, DangerousBandsOpenAtTheirDistances) {
    const struct {
        SpawnKind kind;
        float opensAt;
    } cases[] = {{SpawnKind::Spike, 50.0f},
                 {SpawnKind::BlackHole, 50.0f},
                 {SpawnKind::Missile, 50.0f},
                 {SpawnKind::SuperSpike, 400.0f},
                 {SpawnKind::SuperDuperSpike, 1000.0f}};
    for (const auto& c : cases) {
        const auto index = static_cast<std::size_t>(c.kind);
        // The opening distance itself counts as open. The spike band, for example, has no width at
        // 49 and some width at 50.
        EXPECT_EQ(SpawnBands::at(c.opensAt - 1.0f, 1.0f, false).widths()[index], 0.0f) << c.opensAt;
        EXPECT_GT(SpawnBands::at(c.opensAt, 1.0f, false).widths()[index], 0.0f) << c.opensAt;
    }
    // The factor multiplies the golden and cash widths, here from 0.01 to 0.03 and from 0.001 to
    // 0.003. The total grows with them, so their shares rise by a little less than three times.
    const SpawnBands gold = SpawnBands::at(0.0f, 3.0f, false);
    EXPECT_FLOAT_EQ(gold.widths()[static_cast<std::size_t>(SpawnKind::Golden)], 0.03f);
    EXPECT_FLOAT_EQ(gold.widths()[static_cast<std::size_t>(SpawnKind::Cash)], 0.003f);
}

TEST(SpawnBands, SeededDrawsFallIntoBandsByTheirWidths) {
    const SpawnBands bands = SpawnBands::at(1000.0f, 1.0f, true);
    platform::Random random(42);
    constexpr int kDraws = 400000;
    // One slot more than there are bands leaves room for a normal enemy, which a draw at the very
    // top of the range can give.
    std::array<int, SpawnBands::kBandCount + 1> counts{};
    for (int i = 0; i < kDraws; ++i) {
        counts[static_cast<std::size_t>(bands.pick(random.range(0.0f, bands.total())))] += 1;
    }
    // The fixed seed makes the counts repeatable. With 400000 draws, a band of about 46 percent
    // has a standard error near 0.08 points, so 0.2 leaves room for chance but still shows a
    // misplaced band edge.
    for (std::size_t i = 0; i < SpawnBands::kBandCount; ++i) {
        EXPECT_NEAR(100.0f * static_cast<float>(counts[i]) / kDraws, share(bands, static_cast<SpawnKind>(i)),
                    0.2f)
            << "band " << i;
    }
    // The top of the draw gives a normal enemy.
    EXPECT_EQ(bands.pick(bands.total()), SpawnKind::Normal);
    // A band includes its lower edge and leaves its upper edge to the next one: 0 is already the
    // healer's, while 0.05 has passed into the position band.
    EXPECT_EQ(bands.pick(0.0f), SpawnKind::Healer);
    EXPECT_EQ(bands.pick(0.05f), SpawnKind::Position);
}

class SpawnerTest : public ::testing::Test {
protected:
    SpawnEnemies& spawner() { return *SpawnEnemies::Instance; }
    // Stops following the player and puts the spawner at an x position.
    void placeSpawner(float x) {
        // With a target to follow, the spawner could move off again before the test reads it. The
        // single frame matters too: callers count on one move giving one update, and so at most
        // one new entity.
        spawner().follow = {};
        spawner().gameObject().setPosition({x, 0.0f});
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
    // These are the only names allowed at the start. A spike or missile among the first forty
    // would mean that a dangerous band was open too early.
    const std::set<std::string> startKinds{"Enemy", "HealerEnemy", "GoldenEnemy", "GoldenEnemy 1"};
    // The list may already hold entities added since the reset, so the size has only a lower
    // bound. The first forty entries are the row itself, in order, at x = 5 to 44.
    ASSERT_GE(spawner().entities.size(), 40u);
    for (std::size_t i = 0; i < 40; ++i) {
        const platform::GameObject* e = run.game.engine->scene().get(spawner().entities[i]);
        ASSERT_NE(e, nullptr);
        EXPECT_FLOAT_EQ(e->position().x, 5.0f + static_cast<float>(i));
        EXPECT_GE(e->position().y, -2.0f);
        EXPECT_LE(e->position().y, 201.0f);
        EXPECT_TRUE(startKinds.contains(e->name())) << e->name();
    }
    // The handles are copied because the reset refills the list. Looking up the handle of a
    // destroyed object gives null, so the old ones can still be asked about afterwards.
    const std::vector<platform::ObjectHandle> previous = spawner().entities;
    spawner().ResetGame();
    run.game.runFrames(1);
    for (platform::ObjectHandle h : previous) {
        EXPECT_EQ(run.game.engine->scene().get(h), nullptr) << "a reset clears the last run's entities";
    }
    EXPECT_EQ(spawner().GetDistTravelled(), 0);
}

TEST_F(SpawnerTest, NewGroundSpawnsOneEntityAheadPerFrame) {
    placeSpawner(0.0f);
    // The counts are taken after the first placement, since that move may itself spawn something.
    // The later checks are all relative to these two values.
    const std::size_t before = spawner().entities.size();
    const int travelled = spawner().GetDistTravelled();
    run.game.runFrames(5);
    EXPECT_EQ(spawner().entities.size(), before) << "standing still spawns nothing";
    placeSpawner(1.0f);
    EXPECT_EQ(spawner().entities.size(), before) << "one unit is not yet new ground";
    // The entity appears 30 units ahead of the spawner, at 11 + 30 = 41. The travelled count rises
    // by one for the whole jump, so it counts steps onto new ground and not units of length.
    placeSpawner(11.0f);
    ASSERT_EQ(spawner().entities.size(), before + 1) << "a jump of ten units spawns once";
    EXPECT_EQ(spawner().GetDistTravelled(), travelled + 1);
    const platform::GameObject* e = run.game.engine->scene().get(spawner().entities.back());
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(e->position().x, 41.0f);
    // Going back past the trailing edge spawns behind.
    placeSpawner(-25.0f);
    // The distance is the same on the way back, with the sign turned: -25 - 30 = -55.
    ASSERT_EQ(spawner().entities.size(), before + 2);
    EXPECT_FLOAT_EQ(run.game.engine->scene().get(spawner().entities.back())->position().x, -55.0f);
}

TEST_F(SpawnerTest, EmptyStretchesCountButSpawnNothing) {
    // Far back (going further back) and before the cube zone (going on).
    const struct {
        float x;
        float step;
    } stretches[] = {{-1000.0f, -5.0f}, {1200.0f, 5.0f}};
    // The first placement only enters the stretch, and what it spawns or counts is left out by
    // reading both values after it. The step then goes 5 units further outwards, so that it
    // reaches new ground.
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
    // At T = 0 the position band runs from 0.05 to 1.0, so a draw of 0.5 lands in it each time and
    // only the last argument changes the result. The draw of 0.01 is in the healer band, which
    // gives the same template even at 800, where the position band gives spikes.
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
    placeSpawner(1500.0f);
    EXPECT_FALSE(spawner().CubeZone());
    // This is the opposite case: the entity is far along at 1600, but the spawner at 1500 is
    // outside the zone, so it stays a circle.
    platform::GameObject& beyond = run.spawn("Enemy", {1600.0f, 50.0f});
    run.game.runFrames(1);
    EXPECT_EQ(beyond.getComponent<platform::SpriteRenderer>()->sprite(), platform::SpriteId::Circle);
}

TEST_F(SpawnerTest, LookupFindsTemplatesByExactName) {
    // The listener writes into this vector by reference, so the vector is declared first and
    // outlives it.
    std::vector<std::string> lines;
    platform::LogListener listener([&lines](std::string_view line) { lines.emplace_back(line); });
    const Entities::PrefabManager& prefabs = *Entities::PrefabManager::Instance;
    EXPECT_EQ(prefabs.GetPrefab("GoldenEnemy 1"), "GoldenEnemy 1");
    EXPECT_EQ(prefabs.GetPrefab("SuccEnemy"), "SuccEnemy");
    // A name that differs only in case, or has no template, falls back to the plain enemy. Each of
    // the four lookups logs one line, whether it finds its name or not.
    EXPECT_EQ(prefabs.GetPrefab("goldenenemy"), "Enemy");
    EXPECT_EQ(prefabs.GetPrefab("GravityEnemy"), "Enemy");
    EXPECT_EQ(lines, std::vector<std::string>(4, "splittin"));
}

TEST_F(SpawnerTest, CleanUpTriggerTakesAllButNoCollect) {
    placeSpawner(300.0f);
    const platform::Vec2 below = spawner().gameObject().position() + platform::Vec2{0.0f, -16.0f};
    platform::GameObject& taken = run.spawn("Enemy", below);
    platform::GameObject& kept = run.spawn("Enemy", below + platform::Vec2{4.0f, 0.0f});
    // The tag is set before any frame runs, because the trigger could otherwise take this entity
    // as well.
    kept.setTag("NoCollect");
    const platform::ObjectHandle keptHandle = kept.handle();
    // The handles are used from here on, since a reference to a collected object would dangle. The
    // tagged entity is checked only once its neighbour is gone, which shows that the trigger was
    // at work.
    EXPECT_TRUE(run.gone(taken.handle(), 10));
    EXPECT_NE(run.game.engine->scene().get(keptHandle), nullptr);
}

} // namespace
