// The health bar: its colour follows the health, a press refused for lack of health pulses it, and
// the first such press explains itself with a hint that then gets out of the way.

#include "GameFixture.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "player/HealthController.h"
#include "player/PlayerMovement.h"

#include <gtest/gtest.h>

namespace {

using Player::PlayerMovement;
using UI::HealthController;

struct FillCase {
    float ratio;
    platform::Color expected;
};

TEST(HealthBarColour, RunsFromRedThroughAmberToGreen) {
    const FillCase cases[] = {
        {0.0f, {0.95f, 0.25f, 0.35f, 1.0f}},    {1.0f / 3.0f, {1.0f, 0.72f, 0.2f, 1.0f}},
        {0.5f, {0.675f, 0.835f, 0.325f, 1.0f}}, {2.0f / 3.0f, {0.35f, 0.95f, 0.45f, 1.0f}},
        {1.0f, {0.35f, 0.95f, 0.45f, 1.0f}},    {-3.0f, {0.95f, 0.25f, 0.35f, 1.0f}},
        {7.0f, {0.35f, 0.95f, 0.45f, 1.0f}},
    };
    for (const FillCase& c : cases) {
        const platform::Color got = HealthController::FillColor(c.ratio);
        EXPECT_NEAR(got.r, c.expected.r, 1e-4f) << c.ratio;
        EXPECT_NEAR(got.g, c.expected.g, 1e-4f) << c.ratio;
        EXPECT_NEAR(got.b, c.expected.b, 1e-4f) << c.ratio;
        EXPECT_FLOAT_EQ(got.a, 1.0f) << c.ratio;
    }
}

class HealthBarTest : public ::testing::Test {
protected:
    HealthBarTest() {
        game.startRun();
        game.landPlayer();
        bar = HealthController::Instance;
    }
    PlayerMovement& player() { return *PlayerMovement::Instance; }
    platform::GameObject& named(const std::string& name) { return *game.engine->scene().find(name); }
    // A short press and release in the middle of the window, far from every button.
    void tap() {
        game.input.hold({640.0f, 300.0f}, 3);
        game.input.idle(1);
        game.runFrames(4);
    }
    // Health gone while the player is in the air, where nothing refills it.
    void emptyInTheAir() {
        player().gameObject().setPosition({0.0f, 40.0f});
        player().health.currentHealth = 0.0f;
        game.runFrames(1);
    }

    testsupport::GameFixture game;
    HealthController* bar = nullptr;
};

TEST_F(HealthBarTest, FillAndIconTakeTheHealthColour) {
    ASSERT_NE(bar, nullptr);
    player().health.currentHealth = player().health.maxHealth * 0.25f;
    game.runFrames(1);
    const platform::Color low = HealthController::FillColor(player().GetHealthRatio());
    EXPECT_EQ(bar->fillImage->color(), low);
    EXPECT_EQ(bar->icon->color(), low);
}

TEST_F(HealthBarTest, ARefusedPressPulsesAndTheFirstExplains) {
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->hint, nullptr);
    EXPECT_EQ(bar->hint->fadeAlpha(), 0.0f) << "no hint before any refusal";

    // A press with health left launches or aims: nothing is refused.
    tap();
    EXPECT_EQ(player().health.refusedPresses, 0);
    EXPECT_EQ(bar->PulseLevel(), 0.0f);

    emptyInTheAir();
    const platform::Vec2 rest = named("Health Row").localScale();
    game.input.hold({640.0f, 300.0f}, 12);
    game.runFrames(12);
    EXPECT_EQ(player().health.refusedPresses, 1) << "one press, however long it is held";
    EXPECT_GT(bar->PulseLevel(), 0.2f);
    EXPECT_GT(named("Health Row").localScale().x, rest.x * 1.03f) << "the bar beats";
    EXPECT_TRUE(bar->HintShown());
    game.runFrames(30);
    EXPECT_FLOAT_EQ(bar->hint->fadeAlpha(), 1.0f) << "eased in within a quarter second";
    EXPECT_FLOAT_EQ(bar->hintPlate->fadeAlpha(), 1.0f);

    // The pulse settles back to the bar's own size; the hint leaves after its few seconds.
    game.runFrames(60);
    EXPECT_EQ(bar->PulseLevel(), 0.0f);
    EXPECT_FLOAT_EQ(named("Health Row").localScale().x, rest.x);
    game.runFrames(3 * 120);
    EXPECT_EQ(bar->hint->fadeAlpha(), 0.0f);

    // Later refusals pulse again but do not repeat the hint.
    emptyInTheAir();
    tap();
    EXPECT_EQ(player().health.refusedPresses, 2);
    EXPECT_GT(bar->PulseLevel(), 0.0f);
    game.runFrames(40);
    EXPECT_EQ(bar->hint->fadeAlpha(), 0.0f);
}

TEST_F(HealthBarTest, TheHintLeavesAsSoonAsHealthComesBack) {
    ASSERT_NE(bar, nullptr);
    const platform::Vec2 ground = player().gameObject().position();
    emptyInTheAir();
    tap();
    game.runFrames(30);
    ASSERT_FLOAT_EQ(bar->hint->fadeAlpha(), 1.0f);

    // Back on the ground the health refills well before the hint's own few seconds are up.
    player().gameObject().setPosition(ground);
    game.runFrames(2);
    ASSERT_GT(player().health.currentHealth, 0.0f);
    game.runFrames(30);
    EXPECT_EQ(bar->hint->fadeAlpha(), 0.0f) << "health is back: the hint has gone";
    EXPECT_EQ(bar->hintPlate->fadeAlpha(), 0.0f);
}

TEST_F(HealthBarTest, ADeathTakesTheHintAwayAndTheNextRunStartsQuiet) {
    ASSERT_NE(bar, nullptr);
    emptyInTheAir();
    tap();
    game.runFrames(30);
    ASSERT_GT(bar->hint->fadeAlpha(), 0.5f);
    player().KillPlayer("spike");
    game.runFrames(1);
    EXPECT_FALSE(named("Health Hint").activeInHierarchy()) << "nothing of the bar stays over the run summary";
    EXPECT_FALSE(named("Health Icon").activeInHierarchy());

    game.startRun();
    game.runFrames(1);
    ASSERT_TRUE(named("Health Hint").activeInHierarchy());
    EXPECT_EQ(bar->hint->fadeAlpha(), 0.0f) << "the last run's hint does not come back";
    EXPECT_EQ(bar->hintPlate->fadeAlpha(), 0.0f);
    EXPECT_EQ(bar->PulseLevel(), 0.0f);
}

} // namespace
