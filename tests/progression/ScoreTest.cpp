// Score, combo and high score: the chain of hits, its cap, its fall-back after 1.5 s of game time
// (also under slow motion), the counters' texts, and the record kept in the save across a reload.

#include "progression/Score.h"
#include "EntityHelpers.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"
#include "progression/ScorePop.h"
#include "progression/ScoreText.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

namespace {

// Drives the score through real hits and deaths in a running game and reads back the counters,
// labels and save. Tests of the shared fixture reach the live Score through its static Instance,
// which the run's scene must have created first, and a hit travels from the player's body through
// HitEntity into the total and the combo. The free-standing tests at the end either build a run of
// their own or check the number formatting without a game. Frames run without an explicit length
// last 1/120 s, which is how the frame counts below turn into seconds.
class ScoreTest : public ::testing::Test {
protected:
    Score& score() { return *Score::Instance; }
    // The player's body hits a fresh normal enemy (100 points).
    void hitNormal() { run.player().HitEntity(run.spawn("Enemy"), true, false); }

    testsupport::RunFixture run;
};

// A hit is multiplied by the combo as it stands, and only then is the combo raised. With the cap
// at 4 the five hits bring 100, 200, 300, 400 and 400, so the running totals are 100, 300, 600,
// 1000 and 1400.
TEST_F(ScoreTest, ChainMultipliesByTheComboUpToItsCap) {
    score().maxCombo = 4;
    const float expected[] = {100.0f, 300.0f, 600.0f, 1000.0f, 1400.0f};
    for (float total : expected) {
        hitNormal();
        EXPECT_FLOAT_EQ(score().totalScore, total);
    }
    EXPECT_EQ(score().combo, 4);
    EXPECT_EQ(score().textMeshCombo->text(), "x4");
    EXPECT_EQ(score().textMeshScore->text(), "SCORE: 1,400");
}

TEST_F(ScoreTest, ComboFallsBackAfterOneAndAHalfSecondsOfGameTime) {
    platform::Engine& engine = *run.game.engine;
    // At a twentieth of normal speed, 1.4 s of game time takes about 28 s of real time. A chain
    // timed by the unscaled clock would break long before the first check, so the two clocks
    // cannot be confused unnoticed.
    engine.time().timeScale = 0.05f;
    hitNormal();
    EXPECT_EQ(score().combo, 2);
    const double realStart = engine.time().unscaledTime;
    const double gameStart = engine.time().time;
    // Frames of 0.1 s real time are 0.005 s of game time each in slow motion.
    while (engine.time().time - gameStart < 1.4) {
        run.game.runFrames(1, 0.1f);
    }
    // The limits 1.4 and 1.6 stand on either side of the 1.5 s deadline, leaving room for the
    // 0.005 s frame steps and for rounding.
    EXPECT_EQ(score().combo, 2) << "1.4 s of game time keeps the chain";
    EXPECT_GT(engine.time().unscaledTime - realStart, 20.0) << "long past 1.5 s of real time";
    while (engine.time().time - gameStart < 1.6) {
        run.game.runFrames(1, 0.1f);
    }
    EXPECT_EQ(score().combo, 1);
    EXPECT_EQ(score().textMeshCombo->text(), "x1");
    // A new chain starts from the bottom again.
    hitNormal();
    // 100 from the first hit and 100 from this one. Had the combo of 2 survived, the total would
    // be 300.
    EXPECT_FLOAT_EQ(score().totalScore, 200.0f);
}

TEST_F(ScoreTest, NothingCountsOnceTheRunIsOver) {
    hitNormal();
    run.player().KillPlayer("spike");
    // The figures are taken after the death, so whatever the death itself does to them is not
    // judged here, only that the later AddScore changes nothing. The label is held as a copy,
    // since a reference could end up being compared with itself.
    const float total = score().totalScore;
    const int combo = score().combo;
    const std::string label = score().textMeshScore->text();
    score().AddScore(500.0f);
    EXPECT_FLOAT_EQ(score().totalScore, total);
    EXPECT_EQ(score().combo, combo);
    EXPECT_EQ(score().textMeshScore->text(), label);
}

// Two hits move the total, the combo and both labels away from their starting values before the
// reset. The cap is compared with what the save grants, because a reset must leave the combo limit
// in step with the save's upgrade level.
TEST_F(ScoreTest, RestartResetsTheCounters) {
    hitNormal();
    hitNormal();
    score().ResetScore();
    EXPECT_EQ(score().textMeshScore->text(), "SCORE: 0");
    EXPECT_EQ(score().textMeshCombo->text(), "x1");
    EXPECT_EQ(score().combo, 1);
    EXPECT_EQ(score().maxCombo, SaveManager::Instance->state.GetMaxCombo());
}

TEST_F(ScoreTest, AComboLevelBelowZeroPlaysAsLevelZero) {
    SaveManager::Instance->state.comboUpgrade = -1;
    // The reset is what brings the changed upgrade level into the cap. Level zero allows a combo
    // of 2, so the three hits bring 100, 200 and 200, which makes 500.
    score().ResetScore();
    hitNormal();
    hitNormal();
    hitNormal();
    EXPECT_EQ(score().combo, 2);
    EXPECT_EQ(score().textMeshCombo->text(), "x2");
    EXPECT_FLOAT_EQ(score().totalScore, 500.0f);
}

// Values are rounded to seven significant digits and filled up with zeros, so 12345678 reads
// 12345680. The last case is the float nearest to 100000000000; its rounding carries through all
// the nines and adds a digit, where a general float format would switch to an exponent.
TEST(ScoreText, KeepsSevenDigitsWithoutExponent) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.0f, "0"},
                 {100.0f, "100"},
                 {9999999.0f, "9999999"},
                 {12345678.0f, "12345680"},
                 {123456789.0f, "123456800"},
                 {99999997952.0f, "100000000000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Progression::ScoreText(c.value), c.text) << c.value;
    }
}

TEST(HighScore, RecordIsSavedAndSurvivesASceneReload) {
    testsupport::RunFixture run;
    SaveManager::Instance->state.highScore = 300;
    // Score holds its own copy of the record beside the save's, so both are set to the same 300
    // before the run ends.
    Score::Instance->highScore = 300.0f;
    // Equal to the record: not a new one.
    Score::Instance->AddScore(300.0f);
    run.player().KillPlayer("spike");
    EXPECT_EQ(SaveManager::Instance->state.highScore, 300);
    EXPECT_EQ(Score::Instance->textMeshHigh->text(), "BEST: 300");

    Game::GameController::Instance->StartGame();
    run.game.runFrames(1);
    // 12345678 is below 2^24, so a float holds it exactly and the save can be checked to the last
    // digit. The label passes through the seven-digit rounding and therefore reads 12,345,680.
    Score::Instance->AddScore(12345678.0f);
    run.player().KillPlayer("spike");
    EXPECT_EQ(SaveManager::Instance->state.highScore, 12345678);
    EXPECT_EQ(Score::Instance->textMeshHigh->text(), "BEST: 12,345,680");
    platform::GameObject* marker = run.game.engine->scene().get(Score::Instance->newScore);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeSelf());

    // The load replaces the scene, so Score is fetched through Instance again afterwards, and its
    // record must match the one that was saved.
    ASSERT_TRUE(run.game.engine->scene().loadSceneNow("SampleScene"));
    run.game.runFrames(1);
    ASSERT_NE(Score::Instance, nullptr);
    EXPECT_FLOAT_EQ(Score::Instance->highScore, 12345678.0f);
}

TEST(ScorePopUp, ShowsThePointsThenRemovesItself) {
    testsupport::RunFixture run;
    // An enemy worth 100 hit at a combo of 3 gives the 300 expected on the pop-up. The cap is
    // raised as well, so that it cannot hold the combo lower.
    Score::Instance->combo = 3;
    Score::Instance->maxCombo = 10;
    platform::Scene& scene = run.game.engine->scene();
    const platform::Vec2 near = run.player().gameObject().position() + platform::Vec2{4.0f, 6.0f};
    run.player().HitEntity(run.spawn("Enemy", near), false, true);
    platform::GameObject* pop = scene.find("ScorePop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->child(0).getComponent<platform::TextLabel>()->text(), "300");
    // The handle is taken while the object lives, because the pointer and the label reference may
    // not be used once the pop-up is removed. A lookup by handle then gives null. The checks fall
    // at 0.5 s, about 1.08 s and 2.75 s.
    const platform::ObjectHandle handle = pop->handle();
    const platform::TextLabel& label = *pop->child(0).getComponent<platform::TextLabel>();
    run.game.runFrames(60);
    EXPECT_GT(label.fadeAlpha(), 0.3f) << "still readable half a second in";
    EXPECT_LT(label.fadeAlpha(), 0.7f) << "fading from the start";
    run.game.runFrames(70);
    EXPECT_GT(pop->child(0).position().y, near.y + 0.5f) << "it rises";
    EXPECT_EQ(label.fadeAlpha(), 0.0f) << "gone from sight after one second, not lingering faded";
    run.game.runFrames(200);
    EXPECT_EQ(scene.get(handle), nullptr) << "gone after 2.5 s";
}

} // namespace
