// The slingshot: slow motion while aiming, the launch along or against the drag, its costs and
// bounds, and when input is refused.

#include "GameFixture.h"
#include "audio/AudioManager.h"
#include "game/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "player/PlayerMovement.h"
#include "presentation/PpController.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;
using Player::PlayerMovement;

// A run with plenty of health (upgrade level 9) and the given controls, the player standing on the ground.
void startRunWithControls(testsupport::GameFixture& game, bool pull) {
    SaveManager::Instance->state.juiceUpgrade = 9;
    SaveManager::Instance->state.pull = pull;
    game.startRun();
    game.landPlayer();
    ASSERT_TRUE(PlayerMovement::Instance->launch.readyToJump);
    game.runFrames(60);
}

class PlayerLaunchTest : public ::testing::Test {
protected:
    void startWithControls(bool pull) { startRunWithControls(game, pull); }
    PlayerMovement& player() { return *PlayerMovement::Instance; }
    Vec2 velocity() { return player().rig.rb->velocity(); }

    // Press at one point, hold at another long enough for the aim to settle, then release.
    void aimAndRelease(Vec2 press, Vec2 release, int settleFrames = 30) {
        game.input.hold(press);
        game.input.hold(release, settleFrames);
        game.input.idle();
        game.runFrames(settleFrames + 2);
    }

    testsupport::GameFixture game;
};

TEST_F(PlayerLaunchTest, HoldingSlowsTimeAndShowsThePreview) {
    startWithControls(true);
    // The time scale eases down on the scaled frame delta, so it slows as it falls.
    float previous = 1.0f;
    for (int i = 0; i < 240; ++i) {
        game.input.hold({640.0f, 360.0f});
        game.runFrames(1);
        ASSERT_LE(game.engine->time().timeScale, previous);
        previous = game.engine->time().timeScale;
    }
    // Without the slow-motion upgrade the aim settles at a time scale of 0.35.
    EXPECT_FLOAT_EQ(player().launch.slowmoScale, 0.35f);
    EXPECT_NEAR(game.engine->time().timeScale, 0.35f, 0.01f);
    EXPECT_TRUE(player().rig.lr->enabled());
    // The music dulls and the screen effects take the slow-motion look while aiming.
    EXPECT_FLOAT_EQ(Audio::AudioManager::Instance->desiredFreq, 300.0f);
    EXPECT_FLOAT_EQ(PpController::Instance->chromaDesired, PpController::Instance->chromaSlowmo);
    game.input.idle();
    game.runFrames(1);
    EXPECT_FLOAT_EQ(game.engine->time().timeScale, 1.0f);
    EXPECT_FALSE(player().rig.lr->enabled());
    EXPECT_FLOAT_EQ(Audio::AudioManager::Instance->desiredFreq, 22000.0f);
    EXPECT_FLOAT_EQ(PpController::Instance->chromaDesired, PpController::Instance->chromaDefault);
}

TEST(PlayerLaunch, LaunchFollowsTheControlDirection) {
    const struct {
        bool pull;
        float expectedVx;
    } cases[] = {{true, 16.0f}, {false, -16.0f}};
    for (const auto& c : cases) {
        testsupport::GameFixture fresh;
        startRunWithControls(fresh, c.pull);
        PlayerMovement& p = *PlayerMovement::Instance;
        const float before = p.health.currentHealth;
        // A 60-pixel drag to the left is 9 units of direction, bounded to the launch speed of 8.
        fresh.input.hold({100.0f, 100.0f});
        fresh.input.hold({40.0f, 100.0f}, 30);
        fresh.input.idle();
        fresh.runFrames(32);
        EXPECT_NEAR(p.rig.rb->velocity().x, c.expectedVx, 1e-3f) << "pull " << c.pull;
        EXPECT_NEAR(p.rig.rb->velocity().y, 0.0f, 1e-3f);
        // The launch costs 15, the aim a little more.
        EXPECT_LT(p.health.currentHealth, before - 15.0f);
    }
}

TEST_F(PlayerLaunchTest, DirectionIsBoundedPerAxisAlongItsOwnLine) {
    startWithControls(false);
    PlayerMovement& p = player();
    p.launch.startHoldPosition = {0.0f, 0.0f};
    // Raw direction (20, 40): the x rule leaves (20, 40), the y rule shrinks it to (4, 8).
    const Vec2 pointer{20.0f / 0.15f, 40.0f / 0.15f};
    Vec2 d;
    for (int i = 0; i < 400; ++i) {
        d = p.GetLaunchDirection(pointer);
    }
    EXPECT_NEAR(d.x, 4.0f, 1e-3f);
    EXPECT_NEAR(d.y, 8.0f, 1e-3f);
}

TEST_F(PlayerLaunchTest, NoLaunchBeforeTheFirstGroundContact) {
    SaveManager::Instance->state.juiceUpgrade = 9;
    game.startRun();
    ASSERT_FALSE(player().launch.readyToJump);
    aimAndRelease({100.0f, 100.0f}, {40.0f, 100.0f}, 3);
    EXPECT_FALSE(player().rig.lr->enabled());
    EXPECT_LE(velocity().x, 1e-3f);
    EXPECT_FLOAT_EQ(game.engine->time().timeScale, 1.0f);
}

TEST_F(PlayerLaunchTest, NoLaunchWithoutHealth) {
    startWithControls(true);
    player().health.currentHealth = 0.0f;
    // At 120 frames per second the ground gives nothing back, so the health stays at zero.
    aimAndRelease({100.0f, 100.0f}, {40.0f, 100.0f});
    EXPECT_NEAR(velocity().x, 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(game.engine->time().timeScale, 1.0f);
}

TEST_F(PlayerLaunchTest, GroundRefillCountsFramesAndTheAirDrains) {
    startWithControls(true);
    const struct {
        float delta;
        float gainPerFrame;
    } cases[] = {{1.0f / 120.0f, 0.0f}, {1.0f / 60.0f, 1.0f}, {0.034f, 3.0f}};
    for (const auto& c : cases) {
        player().health.currentHealth = 10.0f;
        game.runFrames(10, c.delta);
        EXPECT_FLOAT_EQ(player().health.currentHealth, 10.0f + 10.0f * c.gainPerFrame) << "delta " << c.delta;
    }
    // High in the air: 3 health per second of game time.
    player().gameObject().setPosition({0.0f, 80.0f});
    player().health.currentHealth = 50.0f;
    game.runFrames(60);
    EXPECT_NEAR(player().health.currentHealth, 50.0f - 3.0f * 0.5f, 0.05f);
}

} // namespace
