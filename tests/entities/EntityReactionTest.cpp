// Each entity kind's reaction to a hit, by the player's body and by a missile or explosion: health,
// death, gravity, money and the points it scores.

#include "EntityHelpers.h"
#include "entities/CashEntity.h"
#include "entities/MissileEntity.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Low but not zero, so that the outcomes stay distinct: untouched is 10, healed by 25 is 35, the
// healer's extra 100 gives 135, and drained is 0.
constexpr float kStartHealth = 10.0f;

// The defaults describe a plain body hit with no upgrades that the player survives. When dies is
// set, healthAfter is not compared, so the 0 in those rows is only a filler.
struct Reaction {
    std::string kind;
    bool byBody = true;
    bool crusher = false;
    bool autoBouncing = false;
    // Expected outcome.
    float healthAfter = 0.0f;
    bool dies = false;
    bool gravityOff = false;
    bool pays = false;
    int points = 0;
};

// GoogleTest prints the parameter of a failing case through this operator, for example "SpikeEnemy
// by body crusher". It has to live in the same namespace as Reaction to be found.
std::ostream& operator<<(std::ostream& os, const Reaction& r) {
    return os << r.kind << (r.byBody ? " by body" : " by missile") << (r.crusher ? " crusher" : "")
              << (r.autoBouncing ? " auto" : "");
}

class EntityReactionTest : public ::testing::TestWithParam<Reaction> {};

TEST_P(EntityReactionTest, HitReactsAsTheKindSays) {
    const Reaction& r = GetParam();
    testsupport::RunFixture run;
    Player::PlayerMovement& player = run.player();
    player.health.currentHealth = kStartHealth;
    // Both crusher flags are set together, so a crusher row shows what the pair does and not which
    // flag did it. SuperDuperSpikeEnemy kills even with both.
    player.contacts.spikeCrusher = player.contacts.superSpikeCrusher = r.crusher;
    player.autoBounce.autoBouncing = r.autoBouncing;
    const int moneyBefore = SaveManager::Instance->state.money;
    platform::GameObject& entity = run.spawn(r.kind);
    // The handle is taken before the hit, because the hit destroys the entity and the reference
    // must not be used afterwards.
    const platform::ObjectHandle handle = entity.handle();

    player.HitEntity(entity, r.byBody, !r.byBody);

    // The count is of entities hit, so it is 1 even in the rows where the player dies.
    EXPECT_EQ(player.contacts.kills, 1);
    EXPECT_EQ(player.health.deathHandled, r.dies);
    EXPECT_EQ(Game::GameController::Instance->playing, !r.dies);
    if (!r.dies) {
        EXPECT_FLOAT_EQ(player.health.currentHealth, r.healthAfter);
    }
    // Comparing two booleans checks both directions: the gravity row must end at exactly zero, and
    // every other row must not.
    EXPECT_EQ(player.rig.rb->gravityScale() == 0.0f, r.gravityOff);
    // A death ends the run, and the run summary pays one coin for the run's one kill (no distance, no
    // score, no level passed); anything beyond that the entity paid.
    const int summaryCoins = r.dies ? 1 : 0;
    // This tells only whether the entity paid, not how much. On a death, a balance one coin higher
    // gives a difference equal to moneyBefore, which is not greater, so pays is false.
    EXPECT_EQ(SaveManager::Instance->state.money - summaryCoins > moneyBefore, r.pays);
    EXPECT_FLOAT_EQ(Score::Instance->totalScore, static_cast<float>(r.points));
    EXPECT_TRUE(run.gone(handle)) << "every hit destroys the entity";
}

// Heal 25 on every non-killing hit; the healer adds 100; the succ drains everything on body contact.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EntityReactionTest,
    ::testing::Values(
        Reaction{"Enemy", true, false, false, 35.0f, false, false, false, 100},
        Reaction{"HealerEnemy", true, false, false, 135.0f, false, false, false, 100},
        Reaction{"HealerEnemy", false, false, false, 135.0f, false, false, false, 100},
        Reaction{"GoldenEnemy", true, false, false, 35.0f, false, false, false, 2000},
        Reaction{"GoldenEnemy 1", false, false, false, 35.0f, false, false, true, 5000},
        Reaction{"GravityEnemy", false, false, false, 35.0f, false, true, false, 1000},
        Reaction{"DirectionEnemy", true, false, false, 35.0f, false, false, false, 500},
        Reaction{"DetDirectionEnemy", true, false, false, 35.0f, false, false, false, 600},
        Reaction{"SuccEnemy", true, false, false, 0.0f, false, false, false, 100},
        Reaction{"SuccEnemy", false, false, false, 35.0f, false, false, false, 100},
        Reaction{"MissileEnemy", true, false, false, 35.0f, false, false, false, 1000},
        Reaction{"BlackHole", true, false, false, 0.0f, true, false, false, 0},
        Reaction{"BlackHole", false, false, false, kStartHealth, false, false, false, 1},
        Reaction{"SpikeEnemy", true, false, false, 0.0f, true, false, false, 0},
        Reaction{"SpikeEnemy", true, true, false, 35.0f, false, false, false, 400},
        Reaction{"SpikeEnemy", false, false, false, 35.0f, false, false, false, 400},
        Reaction{"SuperSpikeEnemy", true, false, false, 0.0f, true, false, false, 0},
        Reaction{"SuperSpikeEnemy", true, true, false, 35.0f, false, false, false, 1200},
        Reaction{"SuperSpikeEnemy", true, false, true, 35.0f, false, false, false, 1200},
        Reaction{"SuperDuperSpikeEnemy", true, true, false, 0.0f, true, false, false, 0},
        // Auto-bouncing refuses the kill; the spike still scores but heals nothing.
        Reaction{"SuperDuperSpikeEnemy", true, false, true, kStartHealth, false, false, false, 2500},
        Reaction{"SuperDuperSpikeEnemy", false, false, false, 35.0f, false, false, false, 2500}));

TEST(CashPayout, GrowsWithTheLevelUpToItsCap) {
    // Levels 1 and 15 both come to 200 a level (15 × 200 = 3000). Level 16 pays 4376 instead of
    // 3200, so the rows sit on either side of that change, and 50 and 51 on either side of
    // reaching the cap.
    const struct {
        int level;
        int amount;
    } cases[] = {{1, 200}, {15, 3000}, {16, 4376}, {50, 38581}, {51, 40000}, {99, 40000}};
    for (const auto& c : cases) {
        EXPECT_EQ(Entities::CashEntity::Payout(c.level), c.amount) << "level " << c.level;
    }
}

TEST(EntityPushes, IgnoreBounceStopsThePushButNotTheHeal) {
    // SuccEnemy belongs here for a second reason: a plain body hit drains the player to 0 in the
    // table above, while with ignoreBounce the same hit must leave 35.
    for (const char* kind : {"Enemy", "DirectionEnemy", "DetDirectionEnemy", "SuccEnemy"}) {
        testsupport::RunFixture run;
        Player::PlayerMovement& player = run.player();
        player.contacts.ignoreBounce = true;
        player.health.currentHealth = kStartHealth;
        player.gameObject().setPosition({0.0f, 20.0f});
        player.rig.rb->setVelocity({2.0f, 3.0f});
        player.HitEntity(run.spawn(kind, {0.0f, 30.0f}), true, false);
        // The test runs no frame after setting the velocity, so gravity has no chance to alter it
        // and an exact comparison holds.
        EXPECT_EQ(player.rig.rb->velocity(), (platform::Vec2{2.0f, 3.0f})) << kind;
        EXPECT_EQ(player.gameObject().position(), (platform::Vec2{0.0f, 20.0f})) << kind;
        EXPECT_FLOAT_EQ(player.health.currentHealth, 35.0f) << kind;
    }
}

TEST(EntityPushes, DeterminedDirectionLaunchesAlongItsFacing) {
    testsupport::RunFixture run;
    Player::PlayerMovement& player = run.player();
    player.gameObject().setPosition({0.0f, 40.0f});
    platform::GameObject& entity = run.spawn("DetDirectionEnemy", {3.0f, 40.0f});
    run.game.runFrames(1);
    // The rotation is in degrees and the trigonometry needs radians. It is read before the hit,
    // which destroys the entity.
    const float facing = entity.rotation() * 3.14159265f / 180.0f;
    player.HitEntity(entity, true, false);
    // The hit first moves the player onto the entity, here from x 0 to x 3, so the launch starts
    // from its place.
    EXPECT_EQ(player.gameObject().position(), (platform::Vec2{3.0f, 40.0f}));
    run.game.runFrames(4);
    const platform::Vec2 v = player.rig.rb->velocity();
    // Launched along the facing (gravity bends it only slightly in a few steps).
    EXPECT_GT(v.x * std::cos(facing) + v.y * std::sin(facing), 20.0f);
}

TEST(MissileEnemy, CountsOnlyTheFramesSpentInRange) {
    testsupport::RunFixture run;
    platform::GameObject& entity =
        run.spawn("MissileEnemy", run.player().gameObject().position() + platform::Vec2{5.0f, 5.0f});
    auto* missile = entity.getComponent<Entities::MissileEntity>();
    run.game.runFrames(10);
    const int near = missile->Tick();
    // One of the ten frames may pass uncounted, so 9 is enough.
    EXPECT_GE(near, 9);
    // The offset is taken from the player's present position, since the player may have moved
    // during the first ten frames.
    entity.setPosition(run.player().gameObject().position() + platform::Vec2{0.0f, 20.0f});
    run.game.runFrames(10);
    EXPECT_EQ(missile->Tick(), near) << "out of range the count holds";
}

} // namespace
