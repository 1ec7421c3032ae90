// Pausing a run and the keys of the menus, on the whole game scene: Escape or P or a lost focus hold
// the run behind the pause screen and resume the same run; the bot waits; quitting to the lobby,
// Escape in the lobby asking first, and the first run's hint.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "game/AutoPlayer.h"
#include "game/GameController.h"
#include "menus/PauseMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::GameFixture;

// The initializer of a constant at namespace scope runs before main, so the recipe is registered
// before the tests start. Its steps depend on their order: a run must be going and the player
// landed before Pause is called.
const bool pauseRegistered = testsupport::registerLayoutScreen("pause", [](GameFixture& game) {
    game.clickButton("Start Button");
    game.landPlayer();
    Menus::PauseMenu::Instance->Pause();
});
const bool quitRegistered = testsupport::registerLayoutScreen(
    "quit question", [](GameFixture&) { Menus::PauseMenu::Instance->AskToQuit(); });

// Sets one key and leaves everything else in the frame at its default, so a pushed key carries no
// touch of its own making.
platform::InputFrame keyDown(platform::Key key) {
    platform::InputFrame frame;
    frame.setKey(key, true);
    return frame;
}

// Presses and lets go of a key over two frames, as a keyboard does.
void tapKey(GameFixture& game, platform::Key key) {
    game.input.push(keyDown(key));
    // The idle frame is the release. Without it a second tap of the same key would look like a key
    // still held instead of a new press.
    game.input.idle();
    // Two frames for the two queued inputs, so the release has been played when this returns and
    // the caller can check the result at once.
    game.runFrames(2);
}

// Instance is read at each call because each test builds its own GameFixture; a reference kept
// from one test would outlive its game. A game must exist when this is called.
Game::GameController& controller() {
    return *Game::GameController::Instance;
}

Player::PlayerMovement& player() {
    return *Player::PlayerMovement::Instance;
}

// The parameter is the key under test. GoogleTest makes a new object for each case, so each key
// gets its own game and its own run.
class PauseTest : public ::testing::TestWithParam<platform::Key> {
protected:
    void SetUp() override {
        // The order matters: the first-start choice stands in front of the lobby, the lobby's
        // button starts the run, and the drag needs a player who has landed.
        game.passFirstStart();
        game.clickButton("Start Button");
        game.landPlayer();
        // In the air, so that a frozen run shows in the player's position.
        game.input.drag({640.0f, 360.0f}, {600.0f, 300.0f}, 8);
        game.runFrames(20);
    }
    GameFixture game;
};

TEST_P(PauseTest, TheKeyHoldsTheRunAndAgainResumesTheSameRun) {
    const platform::Vec2 before = player().gameObject().position();
    const float health = player().health.currentHealth;
    tapKey(game, GetParam());
    ASSERT_TRUE(controller().paused);
    EXPECT_TRUE(game.shown("Pause"));
    EXPECT_EQ(game.engine->time().timeScale, 0.0f);
    // The clock and the position are taken after the tap, not before it, because the tap itself
    // runs two frames and the run may still move in them before the pause holds.
    const double gameTime = game.engine->time().time;
    const platform::Vec2 held = player().gameObject().position();
    // A press on the world while paused launches nothing.
    game.input.drag({640.0f, 600.0f}, {500.0f, 600.0f}, 6);
    game.runFrames(120);
    // An exact comparison is right here: at a time scale of 0 each of the 120 frames adds nothing
    // to the clock, so even a tiny drift is a failure.
    EXPECT_EQ(game.engine->time().time, gameTime);
    EXPECT_EQ(player().gameObject().position(), held);
    EXPECT_FLOAT_EQ(player().health.currentHealth, health);

    tapKey(game, GetParam());
    EXPECT_FALSE(controller().paused);
    EXPECT_FALSE(game.shown("Pause"));
    // Still playing tells a resumed run from one that the second press ended.
    EXPECT_TRUE(controller().playing);
    EXPECT_EQ(game.engine->time().timeScale, 1.0f);
    game.runFrames(10);
    EXPECT_GT(game.engine->time().time, gameTime);
    EXPECT_NE(player().gameObject().position(), before);
}

// The lambda supplies the last part of the test name, for example
// Keys/PauseTest.TheKeyHoldsTheRunAndAgainResumesTheSameRun/P. Another key added to the values
// would also be named Escape, and GoogleTest rejects duplicate names, so extend both together.
INSTANTIATE_TEST_SUITE_P(Keys, PauseTest, ::testing::Values(platform::Key::Escape, platform::Key::P),
                         [](const auto& info) { return info.param == platform::Key::P ? "P" : "Escape"; });

TEST(Pause, LosingFocusPausesBehindTheSameScreen) {
    GameFixture game;
    game.passFirstStart();
    game.clickButton("Start Button");
    game.landPlayer();
    game.engine->setFocused(false);
    game.runFrames(1, 0.0f);
    EXPECT_TRUE(controller().paused);
    // Getting the focus back must not resume by itself; the run stays held through these frames
    // until the Resume Button is clicked.
    game.engine->setFocused(true);
    game.runFrames(5);
    EXPECT_TRUE(game.shown("Pause")) << "coming back shows the paused run, not a running one";
    game.clickButton("Resume Button");
    EXPECT_FALSE(controller().paused);
    EXPECT_EQ(game.engine->time().timeScale, 1.0f);
}

TEST(Pause, AnAimInProgressIsLetGoWithoutALaunch) {
    GameFixture game;
    game.passFirstStart();
    game.clickButton("Start Button");
    game.landPlayer();
    game.input.hold({640.0f, 360.0f}, 30);
    game.runFrames(30);
    // Aiming slows time, so a scale below 1 proves the aim is under way. Without this check the
    // test could pass with no aim to let go of.
    ASSERT_LT(game.engine->time().timeScale, 1.0f);
    Menus::PauseMenu::Instance->Pause();
    game.runFrames(30);
    game.clickButton("Resume Button");
    // Resuming must bring back full speed, not the slowed scale that was in force when the pause
    // cut into the aim.
    EXPECT_EQ(game.engine->time().timeScale, 1.0f);
    // Either sign will do: a player still on the ground has not been flung, and a launch still
    // ready has not been spent.
    EXPECT_TRUE(player().contacts.grounded || player().launch.readyToJump);
}

TEST(Pause, TheBotWaitsWhilePaused) {
    GameFixture game;
    Game::AutoPlayer bot(*game.engine, 7);
    // From here the engine takes its input from the bot, so the touch counts read below are the
    // bot's own.
    game.engine->setInputSource(&bot);
    // The bot answers the first start and starts a run by itself.
    game.runFrames(1);
    // The limit of 600 frames keeps a bot that does not start a run from hanging the test; the
    // assertion after the loop then reports it.
    for (int i = 0; i < 600 && !controller().playing; ++i) {
        game.runFrames(1);
    }
    ASSERT_TRUE(controller().playing);
    game.runFrames(200);
    Menus::PauseMenu::Instance->Pause();
    const int kills = player().contacts.kills;
    for (int i = 0; i < 300; ++i) {
        game.runFrames(1);
        // Checked in each frame because a brief touch would be gone by the end of the wait. The
        // assertion stops at the first one and names its frame.
        ASSERT_EQ(game.engine->input().frame().touchCount, 0) << "frame " << i;
    }
    EXPECT_EQ(player().contacts.kills, kills);
    Menus::PauseMenu::Instance->Resume();
    bool touched = false;
    for (int i = 0; i < 600 && !touched; ++i) {
        game.runFrames(1);
        touched = game.engine->input().frame().touchCount > 0;
    }
    EXPECT_TRUE(touched) << "the bot plays on after the pause";
}

TEST(Pause, SettingsOpenOverThePausedRunAndComeBackToIt) {
    GameFixture game;
    game.passFirstStart();
    game.clickButton("Start Button");
    game.landPlayer();
    tapKey(game, platform::Key::Escape);
    game.clickButton("Pause Settings Button");
    EXPECT_TRUE(game.shown("Settings"));
    // The settings take the place of the pause card while the run underneath stays paused, so
    // going back has to show the card again.
    EXPECT_FALSE(game.shown("Pause Card"));
    game.clickButton("Difficulty Down");
    EXPECT_EQ(SaveManager::Instance->state.difficulty, 0);
    game.clickButton("Settings Back");
    EXPECT_TRUE(game.shown("Pause Card"));
    EXPECT_TRUE(controller().paused);
    // Escape in the settings closes them; Escape on the pause card resumes.
    game.clickButton("Pause Settings Button");
    tapKey(game, platform::Key::Escape);
    EXPECT_FALSE(game.shown("Settings"));
    EXPECT_TRUE(controller().paused);
    tapKey(game, platform::Key::Escape);
    EXPECT_FALSE(controller().paused);
}

TEST(Pause, QuitToLobbyEndsTheRunAndCountsIt) {
    GameFixture game;
    game.passFirstStart();
    game.clickButton("Start Button");
    game.landPlayer();
    tapKey(game, platform::Key::P);
    game.clickButton("Quit To Lobby Button");
    game.runFrames(2);
    EXPECT_FALSE(controller().playing);
    EXPECT_FALSE(controller().paused);
    EXPECT_TRUE(controller().lobby);
    EXPECT_TRUE(game.shown("Lobby"));
    EXPECT_TRUE(game.shown("Start Button"));
    EXPECT_FALSE(game.shown("Pause"));
    EXPECT_EQ(game.engine->time().timeScale, 1.0f);
    // Quitting counts like a death: the new save goes from 0 to 1.
    EXPECT_EQ(SaveManager::Instance->state.deaths, 1);
    // Starting again shows that the quit left nothing behind, such as a held clock, that would
    // block the next run.
    game.clickButton("Start Button");
    EXPECT_TRUE(controller().playing);
}

TEST(MenuKeys, EscapeInTheLobbyAsksBeforeQuitting) {
    GameFixture game;
    // passFirstStart is left out on purpose here, so the first-start choice is still up when
    // Escape is tapped.
    game.runFrames(2);
    // On the first start, Escape does not skip the choice: it asks.
    tapKey(game, platform::Key::Escape);
    EXPECT_TRUE(game.shown("Quit Dialog"));
    game.clickButton("Stay Button");
    EXPECT_FALSE(game.shown("Quit Dialog"));
    EXPECT_TRUE(game.shown("First Start"));
    game.passFirstStart();

    game.clickButton("Settings Button");
    tapKey(game, platform::Key::Escape);
    EXPECT_FALSE(game.shown("Settings")) << "Escape closes the screen on top first";
    EXPECT_TRUE(game.shown("Lobby"));
    EXPECT_FALSE(game.engine->quitRequested());
    tapKey(game, platform::Key::Escape);
    EXPECT_TRUE(game.shown("Quit Dialog"));
    // Escape inside the question answers it like Stay, so tapping Escape twice comes back to the
    // lobby. Leaving takes a click on the Quit Button.
    tapKey(game, platform::Key::Escape);
    EXPECT_FALSE(game.shown("Quit Dialog"));
    EXPECT_FALSE(game.engine->quitRequested());
    tapKey(game, platform::Key::Escape);
    game.clickButton("Quit Button");
    EXPECT_TRUE(game.engine->quitRequested());
}

// A part opened inside a screen (a settings sub-screen, the erase question) is what Escape closes
// first, as that part's own BACK or Cancel does; the next Escape closes the screen beneath.
struct InnerStep {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Chooses where the clicks begin and where the last Escape must lead: the pause card if true,
    // the lobby if false.
    bool inRun;
    // Clicked in order; the last click has to open the inner part.
    std::vector<std::string> clicks;
    const char* inner;
    const char* under;
};

class EscapeStepsBack : public ::testing::TestWithParam<InnerStep> {};

// Traced for EraseQuestion: Stats Button and Erase All open the question, the first Escape closes
// Erase Confirmation and leaves Statistics, and the second closes Statistics and leaves the Lobby.
TEST_P(EscapeStepsBack, ClosesTheInnerPartThenTheScreen) {
    const InnerStep& c = GetParam();
    GameFixture game;
    game.passFirstStart();
    if (c.inRun) {
        game.clickButton("Start Button");
        game.landPlayer();
        tapKey(game, platform::Key::Escape);
    }
    for (const std::string& click : c.clicks) {
        game.clickButton(click);
    }
    // Without this, a click that opened nothing would let the check that the inner part is gone
    // pass for the wrong reason.
    ASSERT_TRUE(game.shown(c.inner));
    tapKey(game, platform::Key::Escape);
    EXPECT_FALSE(game.shown(c.inner));
    EXPECT_TRUE(game.shown(c.under)) << "Escape went past " << c.under;
    EXPECT_FALSE(game.engine->quitRequested());
    EXPECT_EQ(SaveManager::Instance->state.deaths, 0) << "nothing was erased or ended";
    tapKey(game, platform::Key::Escape);
    EXPECT_FALSE(game.shown(c.under));
    if (c.inRun) {
        EXPECT_TRUE(controller().paused) << "the settings close to the pause card";
        EXPECT_TRUE(game.shown("Pause Card"));
    } else {
        EXPECT_TRUE(game.shown("Lobby"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EscapeStepsBack,
    ::testing::Values(
        InnerStep{"Keys", false, {"Settings Button", "Keys Button"}, "Keys", "Settings Card"},
        InnerStep{"Accessibility",
                  false,
                  {"Settings Button", "Accessibility Button"},
                  "Accessibility",
                  "Settings Card"},
        InnerStep{
            "KeysInThePausedRun", true, {"Pause Settings Button", "Keys Button"}, "Keys", "Settings Card"},
        InnerStep{"EraseQuestion", false, {"Stats Button", "Erase All"}, "Erase Confirmation", "Statistics"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstRunHint, ShowsBesideThePlayerOnTheFirstRunUntilTheFirstFling) {
    GameFixture game;
    game.passFirstStart();
    // The hint and its label are held by reference through a death and into a second run, so the
    // test relies on the object being switched off and staying in the scene.
    const platform::GameObject& hint = *game.engine->scene().find("First Run Hint");
    const auto& label = *hint.getComponent<platform::TextLabel>();
    EXPECT_FALSE(label.isActiveAndEnabled()) << "not in the lobby";
    game.clickButton("Start Button");
    game.landPlayer();
    game.runFrames(1);
    ASSERT_TRUE(label.isActiveAndEnabled());
    // The offset from player to hint: it must be shorter than 4 units and have a positive y, which
    // ties the hint to where the player landed instead of a fixed spot.
    const platform::Vec2 gap = hint.position() - player().gameObject().position();
    EXPECT_LT(gap.length(), 4.0f);
    EXPECT_GT(gap.y, 0.0f);
    game.input.drag({640.0f, 360.0f}, {600.0f, 300.0f}, 8);
    game.runFrames(12);
    EXPECT_FALSE(label.isActiveAndEnabled());

    // The next run, after a death, shows nothing.
    player().KillPlayer("spike");
    game.runFrames(2);
    game.clickButton("Start Button");
    game.landPlayer();
    game.runFrames(1);
    EXPECT_FALSE(label.isActiveAndEnabled());
}

TEST(Hud, ShowsTheBestScoreInTheScoresWordingDuringEveryRun) {
    GameFixture game;
    game.passFirstStart();
    // Set before the run starts, so the label has to pick it up at the start and group the
    // thousands: 1234 reads 1,234.
    SaveManager::Instance->state.highScore = 1234;
    game.clickButton("Start Button");
    game.landPlayer();
    platform::Scene& scene = game.engine->scene();
    const auto& best = *scene.find("Best Text")->getComponent<platform::TextLabel>();
    const auto& score = *scene.find("Score Text")->getComponent<platform::TextLabel>();
    EXPECT_TRUE(best.isActiveAndEnabled());
    EXPECT_EQ(best.text(), "BEST: 1,234");
    EXPECT_EQ(score.text(), "SCORE: 0");
    // A run that beats it: the next run shows the new best.
    Score::Instance->AddScore(5000.0f);
    player().KillPlayer("spike");
    game.runFrames(2);
    game.clickButton("Start Button");
    game.landPlayer();
    // The death turns the run's score into the record: 5000 beats 1234, so the same label reads
    // 5,000 once the next run has begun.
    EXPECT_EQ(best.text(), "BEST: 5,000");
}

} // namespace

TEST(Pause, NeitherTheBounceControlNorItsKeysActBehindThePauseScreen) {
    GameFixture game;
    SaveManager::Instance->state.autoUpgrade = 3;
    game.passFirstStart();
    game.clickButton("Start Button");
    game.landPlayer();
    const platform::ScreenRect control =
        game.engine->scene().find("Auto Button")->getComponent<platform::UiRect>()->screenRect();
    // The corner plus half the size: a control at (100, 40) sized 60 by 20 would give (130, 50).
    // Measured before the pause, the point serves both for the press that must do nothing and for
    // the one that must work.
    const platform::Vec2 middle = control.min + control.size * 0.5f;
    tapKey(game, platform::Key::Escape);
    ASSERT_TRUE(controller().paused);
    // The control shows beside the pause card; pressing it, or Space, does nothing there.
    game.input.hold(middle);
    game.input.idle();
    game.runFrames(2);
    tapKey(game, platform::Key::Space);
    EXPECT_FALSE(player().autoBounce.autoBouncing);
    // Checked besides autoBouncing because a bounce can end at once; a spent one would then show
    // up just in the cooldown.
    EXPECT_TRUE(player().autoBounce.readyToAuto) << "no bounce was spent";
    EXPECT_EQ(game.engine->time().timeScale, 0.0f) << "the paused run stays held";
    tapKey(game, platform::Key::Escape);
    ASSERT_FALSE(controller().paused);
    // Resumed, the same press starts a bounce (which ends at once without an enemy in reach, and
    // then cools down).
    game.input.hold(middle);
    game.runFrames(1);
    // This fails when the player is neither bouncing nor cooling down, which would mean the press
    // had no effect even after the pause.
    EXPECT_TRUE(player().autoBounce.autoBouncing || !player().autoBounce.readyToAuto);
}
