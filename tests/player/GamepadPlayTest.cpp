// Playing with a gamepad, through SDL's virtual joystick: the trigger aims in the same slow motion
// as a press, the stick points, letting go launches with the strength the stick gave, the pull and
// push controls apply to the stick as to a drag, X is the auto-bounce, Start pauses, and unplugging
// the pad in play pauses the run. A seeded run with the pad replays frame for frame.

#include "GameFixture.h"
#include "game/GameController.h"
#include "menus/FirstRunHint.h"
#include "menus/PauseMenu.h"
#include "platform/app/ReplayReader.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSource.h"
#include "platform/input/SdlGamepads.h"
#include "platform/input/VirtualGamepad.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using platform::InputFrame;
using platform::PadButton;
using platform::Vec2;
using Player::PlayerMovement;

// What the window's input source does for the pad: SDL's pad events into each frame. Every frame it
// reports is kept, as a recording would keep it.
class PadInput : public platform::InputSource {
public:
    InputFrame poll() override {
        pads.pumpEvents();
        InputFrame frame;
        pads.poll(frame);
        recorded.push_back(frame);
        return frame;
    }
    platform::SdlGamepads pads;
    std::vector<InputFrame> recorded;
};

// A run with plenty of health and the given controls, the player on the ground; from then on the
// game reads the pad (or a test's scripted frames, when no pad input is given).
void startRun(testsupport::GameFixture& game, bool pull, platform::InputSource* padInput) {
    SaveManager::Instance->state.juiceUpgrade = 9;
    SaveManager::Instance->state.pull = pull;
    game.startRun();
    game.landPlayer();
    ASSERT_TRUE(PlayerMovement::Instance->launch.readyToJump);
    game.runFrames(60);
    if (padInput != nullptr) {
        game.engine->setInputSource(padInput);
    }
}

class GamepadPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(input.pads.available());
        ASSERT_TRUE(pad->attached());
    }

    void startRun(bool pull) {
        ::startRun(game, pull, &input);
        game.runFrames(1);
    }

    // Pulls the trigger with the stick pointing, holds until the aim settles, and lets go.
    void aimAndLaunch(Vec2 stick, int settleFrames = 30) {
        pad->setStick(stick);
        pad->setButton(PadButton::Aim, true);
        game.runFrames(settleFrames);
        pad->setButton(PadButton::Aim, false);
        game.runFrames(1);
    }

    PlayerMovement& player() { return *PlayerMovement::Instance; }
    Vec2 velocity() { return player().rig.rb->velocity(); }

    PadInput input;
    std::unique_ptr<platform::VirtualGamepad> pad = std::make_unique<platform::VirtualGamepad>();
    testsupport::GameFixture game;
};

TEST_F(GamepadPlayTest, TheTriggerAimsInSlowMotionAndLettingGoLaunches) {
    startRun(true);
    const float health = player().health.currentHealth;
    pad->setStick({-1.0f, 0.0f});
    pad->setButton(PadButton::Aim, true);
    game.runFrames(60);
    // The same slow motion and preview as a press on the screen.
    EXPECT_LT(game.engine->time().timeScale, 0.5f);
    EXPECT_TRUE(player().rig.lr->enabled());
    EXPECT_LT(player().health.currentHealth, health);
    pad->setButton(PadButton::Aim, false);
    game.runFrames(1);
    EXPECT_FLOAT_EQ(game.engine->time().timeScale, 1.0f);
    EXPECT_FALSE(player().rig.lr->enabled());
    // Pull controls: the stick pulled back all the way launches forward at full strength, as a drag
    // of 8 / 0.15 pixels would: 8 × jumpForce 100 × step 0.02 = 16.
    EXPECT_NEAR(velocity().x, 16.0f, 0.2f);
    EXPECT_NEAR(velocity().y, 0.0f, 0.3f);
}

TEST(GamepadPlay, TheStickPointsWithTheControlsAndItsDeflectionSetsTheStrength) {
    const struct {
        bool pull;
        Vec2 stick;
        Vec2 launch;
    } cases[] = {
        // Push: along the stick. Half way past the dead zone is half the strength.
        {false, {0.0f, 1.0f}, {0.0f, 16.0f}},
        {false, {0.575f, 0.0f}, {8.0f, 0.0f}},
        // Pull: against the stick, like a slingshot; a diagonal at full tilt keeps its length.
        {true, {0.6f, 0.8f}, {-0.6f * 16.0f, -0.8f * 16.0f}},
    };
    for (const auto& c : cases) {
        PadInput input;
        platform::VirtualGamepad pad;
        ASSERT_TRUE(pad.attached());
        testsupport::GameFixture game;
        startRun(game, c.pull, &input);
        pad.setStick(c.stick);
        pad.setButton(PadButton::Aim, true);
        game.runFrames(40);
        pad.setButton(PadButton::Aim, false);
        game.runFrames(1);
        const Vec2 v = PlayerMovement::Instance->rig.rb->velocity();
        EXPECT_NEAR(v.x, c.launch.x, 0.3f) << c.stick.x << ", " << c.stick.y;
        EXPECT_NEAR(v.y, c.launch.y, 0.3f) << c.stick.x << ", " << c.stick.y;
    }
}

TEST_F(GamepadPlayTest, TheFirstRunsHintTellsThePadsWayAndGoesAtTheFirstLaunch) {
    startRun(true);
    const auto* hint = game.engine->scene().find("First Run Hint")->getComponent<platform::TextLabel>();
    ASSERT_TRUE(hint->enabled());
    EXPECT_EQ(hint->text(), Menus::FirstRunHint::kTouchWords);
    pad->setStick({-1.0f, 0.0f});
    pad->setButton(PadButton::Aim, true);
    game.runFrames(10);
    EXPECT_TRUE(hint->enabled());
    EXPECT_EQ(hint->text(), Menus::FirstRunHint::kPadWords);
    pad->setButton(PadButton::Aim, false);
    game.runFrames(2);
    EXPECT_FALSE(hint->enabled());
}

TEST_F(GamepadPlayTest, ACentredStickIsATapThatLaunchesNothing) {
    startRun(true);
    const float health = player().health.currentHealth;
    const Vec2 before = velocity();
    aimAndLaunch({0.1f, -0.1f}, 3);
    EXPECT_FLOAT_EQ(game.engine->time().timeScale, 1.0f);
    EXPECT_NEAR(velocity().x, before.x, 0.5f);
    // Aiming costs a little; only a launch costs 15.
    EXPECT_GT(player().health.currentHealth, health - 15.0f);
}

TEST_F(GamepadPlayTest, XStartsTheAutoBounce) {
    SaveManager::Instance->state.autoUpgrade = 3;
    startRun(true);
    // Something to bounce at, wherever the seeded world put its enemies.
    game.engine->scene().instantiate("Enemy", player().gameObject().position() + Vec2{4.0f, 6.0f});
    pad->setButton(PadButton::West, true);
    game.runFrames(1);
    pad->setButton(PadButton::West, false);
    game.runFrames(1);
    EXPECT_TRUE(player().autoBounce.autoBouncing);
}

TEST_F(GamepadPlayTest, StartPausesAndResumes) {
    startRun(true);
    pad->setButton(PadButton::Start, true);
    game.runFrames(1);
    pad->setButton(PadButton::Start, false);
    game.runFrames(1);
    ASSERT_TRUE(Game::GameController::Instance->paused);
    EXPECT_EQ(game.engine->time().timeScale, 0.0f);
    // B steps back out of the pause screen too.
    pad->setButton(PadButton::East, true);
    game.runFrames(1);
    pad->setButton(PadButton::East, false);
    game.runFrames(1);
    EXPECT_FALSE(Game::GameController::Instance->paused);
    EXPECT_EQ(game.engine->time().timeScale, 1.0f);
}

TEST_F(GamepadPlayTest, UnpluggingThePadInPlayPausesTheRunAndDropsTheAim) {
    startRun(true);
    pad->setStick({-1.0f, 0.0f});
    pad->setButton(PadButton::Aim, true);
    game.runFrames(20);
    ASSERT_LT(game.engine->time().timeScale, 1.0f);
    const Vec2 before = velocity();
    pad->unplug();
    game.runFrames(2);
    EXPECT_TRUE(Game::GameController::Instance->paused);
    EXPECT_TRUE(Menus::PauseMenu::Instance->paused());
    EXPECT_FALSE(player().rig.lr->enabled());
    EXPECT_EQ(velocity(), before);
    // A pad plugged in again is picked up: its Start resumes, and nothing was launched.
    pad = std::make_unique<platform::VirtualGamepad>();
    game.runFrames(1);
    pad->setButton(PadButton::Start, true);
    game.runFrames(1);
    pad->setButton(PadButton::Start, false);
    game.runFrames(1);
    EXPECT_FALSE(Game::GameController::Instance->paused);
    EXPECT_EQ(game.engine->time().timeScale, 1.0f);
    EXPECT_NEAR(velocity().x, before.x, 1.0f);
}

TEST(GamepadPlay, APadRunReplaysFrameForFrame) {
    PadInput input;
    platform::VirtualGamepad pad;
    ASSERT_TRUE(pad.attached());
    Vec2 position;
    float health = 0.0f;
    {
        testsupport::GameFixture game;
        startRun(game, true, &input);
        const auto aimAndLaunch = [&](Vec2 stick, int frames) {
            pad.setStick(stick);
            pad.setButton(PadButton::Aim, true);
            game.runFrames(frames);
            pad.setButton(PadButton::Aim, false);
            game.runFrames(30);
        };
        aimAndLaunch({-0.7f, -0.7f}, 30);
        aimAndLaunch({1.0f, -0.2f}, 20);
        position = PlayerMovement::Instance->gameObject().position();
        health = PlayerMovement::Instance->health.currentHealth;
    }

    // The same frames, through a replay file's text, into a fresh game with the same seed.
    std::string text = platform::replayHeader(1, 1280, 720);
    for (const InputFrame& frame : input.recorded) {
        text += platform::formatReplayFrame({1.0f / 120.0f, frame}) + "\n";
    }
    std::string error;
    const auto replay = platform::parseReplay(text, "pad.replay", error);
    ASSERT_TRUE(replay.has_value()) << error;
    testsupport::GameFixture again;
    startRun(again, true, nullptr);
    for (const platform::ReplayFrame& frame : replay->frames) {
        again.input.push(frame.input);
    }
    again.runFrames(static_cast<int>(replay->frames.size()));
    EXPECT_EQ(PlayerMovement::Instance->gameObject().position(), position);
    EXPECT_EQ(PlayerMovement::Instance->health.currentHealth, health);
}

} // namespace
