// Death and the next run: lava, the grace of invincibility, one death per run, and what a restart
// puts back.

#include "GameFixture.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "player/PlayerMovement.h"
#include "player/StartLavaWall.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

namespace {

using Game::GameController;
using Player::PlayerMovement;

class PlayerDeathTest : public ::testing::Test {
protected:
    PlayerDeathTest() {
        game.startRun();
        game.landPlayer();
    }
    PlayerMovement& player() { return *PlayerMovement::Instance; }
    GameController& controller() { return *GameController::Instance; }
    // Drops the player onto the lava sea beyond the left end of the ground.
    void dropIntoLava() {
        player().gameObject().setPosition({-2000.0f, -2.0f});
        player().rig.rb->setVelocity({0.0f, -5.0f});
    }

    testsupport::GameFixture game;
};

TEST_F(PlayerDeathTest, LavaKillsAndHandsTheDeathOverOnce) {
    dropIntoLava();
    game.runFrames(60);
    EXPECT_FALSE(controller().playing);
    EXPECT_EQ(player().health.deathCause, "lava");
    EXPECT_FALSE(player().gameObject().activeSelf());
    EXPECT_EQ(controller().gameCounter, 1);
    // A second kill in the same run is not a second death.
    player().KillPlayer("spike");
    EXPECT_EQ(controller().gameCounter, 1);
    EXPECT_EQ(player().health.deathCause, "lava");
}

TEST_F(PlayerDeathTest, AutoBouncingHoldsOffLava) {
    player().autoBounce.autoBouncing = true;
    dropIntoLava();
    game.runFrames(60);
    EXPECT_TRUE(controller().playing);
}

TEST_F(PlayerDeathTest, InvincibilityHoldsOffLavaUntilItEnds) {
    player().health.invincible = true;
    dropIntoLava();
    game.runFrames(60);
    EXPECT_TRUE(controller().playing);
    // Still lying in the lava: the persisting contact kills on the next physics step.
    player().ResetInvincibility();
    game.runFrames(3);
    EXPECT_FALSE(controller().playing);
}

TEST_F(PlayerDeathTest, RestartPutsTheRunBack) {
    player().ChangeGravity();
    controller().cutscene = true;
    controller().obstacle = true;
    player().KillPlayer("spike");
    ASSERT_FALSE(controller().playing);
    controller().StartGame();
    EXPECT_TRUE(controller().playing);
    EXPECT_FALSE(controller().cutscene);
    EXPECT_FALSE(controller().obstacle);
    EXPECT_FALSE(player().launch.readyToJump);
    EXPECT_EQ(player().contacts.kills, 0);
    EXPECT_EQ(player().gameObject().position(), (platform::Vec2{0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(player().health.currentHealth,
                    static_cast<float>(SaveManager::Instance->state.GetJuice()));
    EXPECT_FLOAT_EQ(player().GetHealthRatio(), 1.0f);
    // The gravity switch of the last run does not carry over.
    EXPECT_FLOAT_EQ(player().rig.rb->gravityScale(), player().launch.deafultGravity);
    EXPECT_TRUE(player().gameObject().activeSelf());
}

TEST_F(PlayerDeathTest, TheLavaWallGoesBackAtEveryRun) {
    platform::GameObject* trigger = game.engine->scene().find("Lava Wall Trigger");
    platform::GameObject* wall = game.engine->scene().find("Lava Wall");
    ASSERT_NE(trigger, nullptr);
    ASSERT_NE(wall, nullptr);
    const platform::Vec2 wallStart = wall->position();
    player().gameObject().setPosition(trigger->position());
    game.runFrames(120);
    auto* lavaWall = trigger->getComponent<StartLavaWall>();
    ASSERT_TRUE(lavaWall->activated);
    EXPECT_GT(wall->position().x, wallStart.x + 1.0f);
    player().KillPlayer("lava");
    controller().StartGame();
    EXPECT_FALSE(lavaWall->activated);
    EXPECT_EQ(wall->position(), wallStart);
}

// A run that covers no new ground (here a player resting on the ground with no health left and no
// input) is not left hanging: after 60 s of game time the lava wall rises close behind
// the player and ends the run.
TEST_F(PlayerDeathTest, ARunGoingNowhereIsEndedByTheLavaWall) {
    platform::GameObject* trigger = game.engine->scene().find("Lava Wall Trigger");
    ASSERT_NE(trigger, nullptr);
    auto* lavaWall = trigger->getComponent<StartLavaWall>();
    player().health.currentHealth = 0.0f;
    const float frame = 1.0f / 30.0f;
    // 59 s: still waiting.
    game.runFrames(59 * 30, frame);
    EXPECT_TRUE(controller().playing);
    EXPECT_FALSE(lavaWall->activated);
    // Past 60 s the wall sets off 40 units behind the player, at 3.5 units a second.
    game.runFrames(2 * 30, frame);
    EXPECT_TRUE(lavaWall->activated);
    for (int i = 0; i < 20 * 30 && controller().playing; ++i) {
        game.runFrames(1, frame);
    }
    EXPECT_FALSE(controller().playing);
    EXPECT_EQ(player().health.deathCause, "lava");
}

// Only a run can end in a death: a player resting in the lobby over lava (a layout may put some
// under the start) is not killed, and the save counts no death before the first run.
TEST(PlayerDeathInLobby, LavaUnderTheLobbyCountsNoDeath) {
    testsupport::GameFixture game;
    game.runFrames(2);
    ASSERT_NE(PlayerMovement::Instance, nullptr);
    PlayerMovement& player = *PlayerMovement::Instance;
    player.gameObject().setPosition({-2000.0f, -2.0f});
    player.rig.rb->setVelocity({0.0f, -5.0f});
    game.runFrames(60);
    EXPECT_FALSE(player.health.deathHandled);
    EXPECT_EQ(SaveManager::Instance->state.deaths, 0);
    EXPECT_EQ(GameController::Instance->gameCounter, 0);
    // The run started afterwards ends in the lava once.
    game.startRun();
    player.gameObject().setPosition({-2000.0f, -2.0f});
    game.runFrames(60);
    EXPECT_EQ(SaveManager::Instance->state.deaths, 1);
}

} // namespace
