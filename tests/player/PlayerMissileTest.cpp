// The player's homing rockets: the periodic counter against the upgrade, the roll on a hit, the drift
// and the steering, the choice of target, and how a rocket ends.

#include "SteppedRun.h"
#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/SpriteRenderer.h"
#include "player/Missile.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

namespace {

using platform::GameObject;
using platform::ObjectHandle;
using platform::Vec2;
using Player::PlayerMovement;

// Plays a stepped run and checks how the player's rockets are fired, steered and ended. Upgrade
// levels go into the save state before the run starts, and the tests then read the threshold and
// chance the run took from them. Rockets the player fires are listed by handle in
// rockets.missiles, while rocketAt puts one straight into the scene, with no counter or roll
// involved. A rocket drifts for half a second, turns ready, then steers at a target if it has one.
// Tests that outlive a rocket or enemy keep its handle, which looks up as null once the object is
// gone.
class PlayerMissileTest : public testsupport::SteppedRun {
protected:
    // Hides the base method of the same name, so the call below must stay qualified: a bare
    // startRun() would pick this one through its default arguments and recurse without end.
    void startRun(int missileLevel = 0, int onHitLevel = 0) {
        SaveManager::Instance->state.missileUpgrade = missileLevel;
        SaveManager::Instance->state.missileBounceUpgrade = onHitLevel;
        SteppedRun::startRun();
    }
    std::size_t countNamed(const std::string& name) {
        std::size_t n = 0;
        // An object marked destroyed is left out even if the walk still visits it, so a count
        // covers live objects.
        scene().forEachObject([&](GameObject& o) { n += o.name() == name && !o.destroyed() ? 1 : 0; });
        return n;
    }
    // A rocket at a place, as the player would fire it but without the random push.
    Missile& rocketAt(Vec2 at) { return *spawn("PlayerMissile", at).getComponent<Missile>(); }
};

TEST_F(PlayerMissileTest, PeriodicRocketsComeEveryThresholdPlusOneCountedFrames) {
    const struct {
        int level;
        int threshold;
    } cases[] = {{0, 999999}, {3, 433}, {7, 185}};
    for (const auto& c : cases) {
        // Each level gets its own game, since the threshold is checked right after a run starts
        // with that level saved.
        testsupport::GameFixture fresh;
        SaveManager::Instance->state.missileUpgrade = c.level;
        fresh.startRun();
        PlayerMovement& p = *PlayerMovement::Instance;
        EXPECT_EQ(p.rockets.missileThreshold, c.threshold) << "level " << c.level;
        if (c.level == 0) {
            // A thousand frames stay far below the threshold of 999999, so a run without the
            // upgrade fires nothing here.
            fresh.runFrames(1000);
            EXPECT_TRUE(p.rockets.missiles.empty());
            continue;
        }
        // Count from a fresh counter: a rocket on frame threshold + 1, and again as many frames later.
        p.rockets.missileCounter = 0;
        // Drops the handles of rockets fired earlier, so the sizes below count from zero.
        p.rockets.missiles.clear();
        fresh.runFrames(c.threshold);
        EXPECT_EQ(p.rockets.missiles.size(), 0u) << "level " << c.level;
        fresh.runFrames(1);
        EXPECT_EQ(p.rockets.missiles.size(), 1u) << "level " << c.level;
        // With a threshold of 433 the first rocket comes on frame 434 and the second on frame 868,
        // so the counter restarts from zero after firing.
        fresh.runFrames(c.threshold + 1);
        EXPECT_EQ(p.rockets.missiles.size(), 2u) << "level " << c.level;
    }
}

// At level 7 the threshold is 185, so frame 186 is the one that would fire. The counter still
// returns to 0 there, but the rocket list stays empty.
TEST_F(PlayerMissileTest, ObstacleCoursesWrapTheCounterWithoutFiring) {
    startRun(7);
    Game::GameController::Instance->obstacle = true;
    player().rockets.missileCounter = 0;
    game.runFrames(186);
    EXPECT_EQ(player().rockets.missileCounter, 0);
    EXPECT_TRUE(player().rockets.missiles.empty());
}

TEST_F(PlayerMissileTest, AHitRollsForAnExtraRocketOnlyForBodyAndRocketHits) {
    startRun();
    // Chances of 1 and 0 take the luck out of the roll. A hit by neither body nor rocket stands
    // for an explosion and gives nothing even at a sure chance, and an obstacle course does not
    // stop the roll as it stops the periodic rockets.
    const struct {
        const char* who;
        float chance;
        bool byBody;
        bool byRocket;
        bool obstacle;
        std::size_t rockets;
    } cases[] = {{"body, sure chance", 1.0f, true, false, false, 1},
                 {"rocket, sure chance", 1.0f, false, true, false, 1},
                 {"body in an obstacle course", 1.0f, true, false, true, 1},
                 {"explosion", 1.0f, false, false, false, 0},
                 {"body, no chance", 0.0f, true, false, false, 0}};
    for (const auto& c : cases) {
        player().rockets.missiles.clear();
        player().contacts.missileChance = c.chance;
        Game::GameController::Instance->obstacle = c.obstacle;
        player().HitEntity(spawn("Enemy", playerAt() + Vec2{-40.0f, 40.0f}), c.byBody, c.byRocket);
        EXPECT_EQ(player().rockets.missiles.size(), c.rockets) << c.who;
    }
    // Three levels of the on-hit upgrade give 4.5 %.
    testsupport::GameFixture fresh;
    SaveManager::Instance->state.missileBounceUpgrade = 3;
    fresh.startRun();
    EXPECT_FLOAT_EQ(PlayerMovement::Instance->contacts.missileChance, 0.045f);
}

TEST_F(PlayerMissileTest, ARocketLeavesWithPartOfThePlayersSpeedAndARandomPush) {
    startRun(7);
    player().gameObject().setPosition({0.0f, 60.0f});
    // Without gravity the player keeps its velocity of 10 along x, which the expected rocket
    // speeds below are worked out from.
    player().rig.rb->setGravityScale(0.0f);
    player().rig.rb->setVelocity({10.0f, 0.0f});
    // A counter already at the threshold makes the very next frame fire, without waiting out the
    // 185 frames before it.
    player().rockets.missileCounter = player().rockets.missileThreshold;
    game.runFrames(1, kStep);
    ASSERT_EQ(player().rockets.missiles.size(), 1u);
    GameObject& rocket = *scene().get(player().rockets.missiles.front());
    EXPECT_NEAR(rocket.position().x, player().gameObject().position().x, 0.25f);
    // The rocket appears in the first frame; its velocity is read after one more, once the push
    // has gone through a physics step.
    game.runFrames(1, kStep);
    // 0.8 of the player's 10, plus 250 × 0.02 = 5 along x one way, the other or not at all.
    const float vx = rocket.getComponent<platform::RigidBody>()->velocity().x;
    const bool pushed =
        std::abs(vx - 8.0f) < 0.2f || std::abs(vx - 13.0f) < 0.2f || std::abs(vx - 3.0f) < 0.2f;
    EXPECT_TRUE(pushed) << vx;
    EXPECT_FALSE(rocket.getComponent<Missile>()->ready) << "it drifts for half a second";
    EXPECT_EQ(rocket.getComponent<platform::SpriteRenderer>()->color(),
              SaveManager::Instance->state.currentColor.toPlatform());
}

TEST_F(PlayerMissileTest, ItSteersAtTheLatestArrivalStillAliveAtFifteenUnitsASecond) {
    startRun();
    const Vec2 at = playerAt() + Vec2{0.0f, 20.0f};
    Missile& rocket = rocketAt(at);
    rocket.rb->setGravityScale(0.0f);
    // The first enemy is 6 units away and the later one 7, so a choice by distance would pick the
    // first and fail the check on the target.
    const ObjectHandle first = spawn("Enemy", at + Vec2{-6.0f, 0.0f}).handle();
    // The frames between the two spawns let the rocket register the first enemy before the second,
    // which settles the order of arrival.
    game.runFrames(3, kStep);
    const ObjectHandle latest = spawn("Enemy", at + Vec2{0.0f, 7.0f}).handle();
    game.runFrames(3, kStep);
    ASSERT_EQ(rocket.entities.size(), 2u);
    runSeconds(0.5f);
    ASSERT_TRUE(rocket.ready);
    EXPECT_EQ(rocket.target, latest);
    const Vec2 v = rocket.rb->velocity();
    // Set to 15 before each step; the step's drag takes a little off.
    EXPECT_NEAR(v.length(), 15.0f, 0.15f);
    EXPECT_NEAR(v.x, 0.0f, 0.5f) << "straight up at the latest";
    // The latest gone, it picks the one that is left.
    scene().destroy(*scene().get(latest));
    game.runFrames(3, kStep);
    EXPECT_EQ(rocket.target, first);
    // The bound is looser than -15 because the rocket has climbed above the remaining enemy by
    // now, so part of its speed points down.
    EXPECT_LT(rocket.rb->velocity().x, -10.0f);
}

TEST_F(PlayerMissileTest, ARocketIntoAnEnemyScoresAsARocketHitAndEnds) {
    startRun();
    const Vec2 at = playerAt() + Vec2{0.0f, 8.0f};
    const ObjectHandle enemy = spawn("Enemy", at + Vec2{4.0f, 0.0f}).handle();
    Missile& rocket = rocketAt(at);
    const ObjectHandle rocketHandle = rocket.gameObject().handle();
    rocket.rb->setGravityScale(0.0f);
    // Half a second of drift and then at most 4 units at 15 a second, about 0.27 s, fit well
    // within this second. The rocket reference is dead afterwards, so the checks go through the
    // handles.
    runSeconds(1.0f);
    EXPECT_EQ(scene().get(enemy), nullptr);
    EXPECT_EQ(scene().get(rocketHandle), nullptr);
    EXPECT_EQ(player().contacts.kills, 1);
    EXPECT_FLOAT_EQ(Score::Instance->totalScore, 100.0f);
    EXPECT_EQ(countNamed("MissileBlast"), 1u) << "near the camera it blows up visibly";
}

TEST_F(PlayerMissileTest, ARocketIntoTheGroundBlowsUpWithoutScoring) {
    startRun();
    Missile& rocket = rocketAt(playerAt() + Vec2{6.0f, 2.0f});
    const ObjectHandle rocketHandle = rocket.gameObject().handle();
    rocket.rb->setVelocity({0.0f, -10.0f});
    // Falling 2 units at 10 a second takes about 0.2 s. The run ends before the half second of
    // drift is over, so steering plays no part.
    runSeconds(0.4f);
    EXPECT_EQ(scene().get(rocketHandle), nullptr);
    EXPECT_FLOAT_EQ(Score::Instance->totalScore, 0.0f);
    EXPECT_EQ(player().contacts.kills, 0);
    EXPECT_EQ(countNamed("MissileBlast"), 1u);
}

TEST_F(PlayerMissileTest, WithoutATargetItFliesUnsteeredUntilItsFiveSecondsAreUp) {
    startRun();
    // The first rocket starts 15 units from the player and drifts only a few more in its lifetime.
    // The second starts 250 away, far out of the range for a visible blast.
    const struct {
        Vec2 offset;
        std::size_t blasts;
    } cases[] = {{{0.0f, 15.0f}, 1}, {{200.0f, 150.0f}, 0}};
    for (const auto& c : cases) {
        // The counts are unsigned, so the check uses the growth in blasts since this point; an
        // older blast vanishing in between would wrap the difference.
        const std::size_t blastsBefore = countNamed("MissileBlast");
        Missile& rocket = rocketAt(playerAt() + c.offset);
        const ObjectHandle h = rocket.gameObject().handle();
        rocket.rb->setGravityScale(0.0f);
        rocket.rb->setVelocity({1.0f, 0.5f});
        runSeconds(2.0f);
        EXPECT_TRUE(rocket.ready);
        EXPECT_LT(rocket.rb->velocity().length(), 5.0f) << "not steered to 15";
        // Brings the rocket's age to 4.9 s, just short of its end; the 0.2 s after the next check
        // carries it past 5.
        runSeconds(2.9f);
        ASSERT_NE(scene().get(h), nullptr);
        runSeconds(0.2f);
        EXPECT_EQ(scene().get(h), nullptr);
        EXPECT_EQ(countNamed("MissileBlast") - blastsBefore, c.blasts)
            << "blast only within 25 of the camera";
        // Leaves the first case's blast about a second old before the next case takes its starting
        // count.
        runSeconds(1.0f);
    }
}

TEST_F(PlayerMissileTest, HeartShapedPlayersFireHearts) {
    // The shape is saved before the run starts, like the upgrades, so the run and its rockets
    // begin with it.
    SaveManager::Instance->state.currentShapeInt = 4;
    startRun();
    EXPECT_EQ(rocketAt(playerAt() + Vec2{0.0f, 10.0f})
                  .gameObject()
                  .getComponent<platform::SpriteRenderer>()
                  ->sprite(),
              platform::SpriteId::Heart);
}

TEST_F(PlayerMissileTest, TheNextRunRemovesRocketsStillFlying) {
    startRun(7);
    player().rockets.missileCounter = player().rockets.missileThreshold;
    game.runFrames(1, kStep);
    ASSERT_EQ(player().rockets.missiles.size(), 1u);
    // Copied out of the list because the new run empties it, and the handle is still needed to
    // show that the rocket object itself is gone.
    const ObjectHandle rocket = player().rockets.missiles.front();
    player().KillPlayer("spike");
    game.runFrames(1, kStep);
    EXPECT_NE(scene().get(rocket), nullptr) << "death leaves it flying";
    Game::GameController::Instance->StartGame();
    game.runFrames(1, kStep);
    EXPECT_EQ(scene().get(rocket), nullptr);
    EXPECT_TRUE(player().rockets.missiles.empty());
}

} // namespace
