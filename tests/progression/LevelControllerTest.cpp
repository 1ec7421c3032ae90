// The run summary: the level curve and its money against the listed values, what a run end and the
// rewarded bonus credit to the save, the panel's two level rules, the counting clock and its touch
// skip, level-ups during the fill, and the money display's cap.

#include "progression/LevelController.h"
#include "EntityHelpers.h"
#include "audio/AudioManager.h"
#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/input/InputFrame.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"
#include "progression/DeathCause.h"
#include "progression/LevelCurve.h"
#include "progression/Score.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A threshold is the running sum of the level sizes: 332, then 332 + 367 = 699, then 699 + 406 =
// 1105. A row whose size is 0 has its threshold checked alone.
TEST(LevelCurve, ThresholdsSizesAndMoneyMatchTheListedValues) {
    const struct {
        int k;
        int size;
        float threshold;
    } levels[] = {{1, 332, 332.0f},  {2, 367, 699.0f}, {3, 406, 1105.0f}, {4, 449, 1554.0f},
                  {5, 497, 2051.0f}, {10, 0, 5434.0f}, {20, 0, 20075.0f}};
    for (const auto& l : levels) {
        if (l.size != 0) {
            EXPECT_EQ(LevelCurve::XpForLevel(l.k), l.size) << "a(" << l.k << ")";
        }
        EXPECT_FLOAT_EQ(LevelCurve::Threshold(l.k), l.threshold) << "S(" << l.k << ")";
    }
    // The tolerance is 50,000 because the listed figure is rounded. Level 98 is the last with a
    // size: 0 and 99 both give 0, so code that divides by a level's size has to handle the last
    // level apart.
    EXPECT_NEAR(LevelCurve::Threshold(98), 52.1e6f, 0.05e6f);
    EXPECT_EQ(LevelCurve::XpForLevel(0), 0);
    EXPECT_EQ(LevelCurve::XpForLevel(99), 0);

    // The list runs to 99, one past the last size, because the money is paid for reaching a level,
    // and passing threshold 98 reaches level 99.
    const struct {
        int j;
        int money;
    } money[] = {{1, 131}, {2, 321}, {4, 881}, {5, 1251}, {10, 4002}, {50, 80184}, {99, 334618}};
    for (const auto& m : money) {
        EXPECT_EQ(LevelCurve::MoneyForLevel(m.j), m.money) << "m(" << m.j << ")";
    }
}

// The two rules differ only on a tie. With 332 XP the panel still shows level 1, its bar full,
// while the save already counts level 2; at 333 they agree. Past threshold 98 (about 52.1 million)
// both stay at 99.
TEST(LevelCurve, ATotalOnAThresholdEndsTheLowerLevelOnThePanelAndStartsTheNextInTheSave) {
    const struct {
        float xp;
        int panel;
        int save;
    } cases[] = {{0.0f, 1, 1},   {331.0f, 1, 1},  {332.0f, 1, 2},  {333.0f, 2, 2},
                 {699.0f, 2, 3}, {1413.0f, 4, 4}, {2051.0f, 5, 6}, {60000000.0f, 99, 99}};
    for (const auto& c : cases) {
        Game::PlayerSave save;
        save.xp = c.xp;
        EXPECT_EQ(LevelCurve::PanelLevel(c.xp), c.panel) << c.xp;
        EXPECT_EQ(save.GetLevel(), c.save) << c.xp;
    }
}

class SummaryTest : public ::testing::Test {
protected:
    LevelController& summary() { return *LevelController::Instance; }
    Game::PlayerSave& save() { return SaveManager::Instance->state; }
    platform::Scene& scene() { return run.game.engine->scene(); }

    // Ends the run with these figures, as a deadly contact would.
    void die(int kills, int distance, float score) {
        // The figures must be in place before the kill, since the crediting happens inside
        // KillPlayer: tests read the new save right after this call without running a frame.
        run.player().contacts.kills = kills;
        Game::SpawnEnemies::Instance->SetDistTravelled(distance);
        Score::Instance->totalScore = score;
        run.player().KillPlayer("lava");
    }
    // Frames until the bar has stopped filling (a touch skips the counting first).
    void finishSummary() {
        // Ninety frames take the counting clock past 1, the point from which a touch is heeded; an
        // earlier touch would leave the counters running.
        runFrames(90);
        touch(2);
        // The bound turns a fill that never ends into a failed assertion instead of a hang. That
        // assertion leaves only this helper, so the calling test still runs on to its own checks.
        for (int i = 0; i < 2000 && (summary().Counting() || summary().Filling()); ++i) {
            runFrames(1);
        }
        ASSERT_FALSE(summary().Filling());
    }
    void runFrames(int n) { run.game.runFrames(n); }
    // Queues one touching input for each frame it then runs, so the touch lasts as long as the
    // frames do.
    void touch(int frames) {
        for (int i = 0; i < frames; ++i) {
            run.game.input.push(platform::InputFrame::touching({640.0f, 700.0f}));
        }
        runFrames(frames);
    }
    int objectsNamed(const std::string& name) {
        int n = 0;
        scene().forEachObject([&](platform::GameObject& o) { n += o.name() == name ? 1 : 0; });
        return n;
    }
    // Returns the manager's own entry, not a copy, so a test can stop the very source the game
    // plays. The name must exist in the list, as the search result is used without a check.
    Audio::Sound& sound(const std::string& name) {
        auto& sounds = Audio::AudioManager::Instance->sounds;
        return *std::find_if(sounds.begin(), sounds.end(),
                             [&](const Audio::Sound& s) { return s.name == name; });
    }

    // GoogleTest builds a new fixture object for each test, so each begins with its own run; cases
    // looped inside one test share it and have to restart the game themselves.
    testsupport::RunFixture run;
};

TEST_F(SummaryTest, RunEndCreditsXpMoneyAndStatisticsAndTheBonusLiftsExactlyOneLevel) {
    save().xp = 1000.0f;
    save().money = 0;
    save().deaths = 3;
    die(40, 2500, 12345.0f);

    // 40 kills + 2500 / 10 + 12345 / 100 = 413 XP; the money is one coin a point plus m(4).
    EXPECT_FLOAT_EQ(summary().xpGained, 413.0f);
    // 1000 XP is level 3 (699 to 1105) and 1413 is level 4 (1105 to 1554), so one level is gained:
    // 413 coins + m(4) = 881 makes 1294.
    EXPECT_FLOAT_EQ(save().xp, 1413.0f);
    EXPECT_EQ(save().money, 1294);
    EXPECT_EQ(save().deaths, 4);
    EXPECT_EQ(save().kills, 40);
    EXPECT_EQ(save().distanceTravelled, 2500);
    EXPECT_EQ(save().totalScore, 12345);
    EXPECT_EQ(save().eventKills, 40);
    // The run reached level 4, so the video lifts it to 5 and the offer names m(5), not m(4).
    EXPECT_EQ(summary().moneyRewardText->text(), "+ $1,251");
    // The display starts without the level money; the level-up during the fill adds it.
    EXPECT_EQ(summary().moneyText->text(), "$413");
    EXPECT_EQ(summary().levelText->text(), "level 3");
    // Reads the save back from the store, so a credit that reached only the copy in memory would
    // fail here.
    const Game::PlayerSave stored = SaveStore::Deserialize(run.game.store->getString("save"));
    EXPECT_FLOAT_EQ(stored.xp, 1413.0f);
    EXPECT_EQ(stored.money, 1294);

    // The fill moves the panel from 1000 to 1413 XP and crosses 1105 once, which is when the
    // display goes from $413 to $1,294.
    finishSummary();
    EXPECT_EQ(summary().levelText->text(), "level 4");
    EXPECT_EQ(summary().moneyText->text(), "$1,294");
    EXPECT_EQ(summary().text->text(), "+0");

    // The reward is the distance to the threshold plus one: 1554 - 1413 + 1 = 142. The extra point
    // matters because a total of exactly 1554 would still be level 4 on the panel.
    ASSERT_EQ(summary().GetRewardXp(), 142);
    summary().SetXp(summary().GetRewardXp(), summary().GetCash());
    EXPECT_FLOAT_EQ(save().xp, 1555.0f);
    EXPECT_EQ(save().money, 1294 + 2 * 1251) << "the bonus named on the offer, and the level money";
    EXPECT_EQ(save().GetLevel(), 5);
    EXPECT_EQ(summary().text->text(), "+142");
    EXPECT_EQ(SaveStore::Deserialize(run.game.store->getString("save")).money, 1294 + 2502);
    finishSummary();
    EXPECT_EQ(summary().levelText->text(), "level 5");
}

// At level 98 the total is so large that neighbouring floats are 4 apart, yet an exact tie must
// still ask for 1 point.
TEST_F(SummaryTest, ATotalExactlyOnAThresholdShowsAFullBarAndNeedsOnePointForTheNext) {
    for (int k : {1, 2, 10, 50, 98}) {
        summary().totalXp = LevelCurve::Threshold(k);
        EXPECT_EQ(summary().GetLevel(), k);
        EXPECT_FLOAT_EQ(summary().GetBarRatio(), 1.0f) << k;
        EXPECT_EQ(summary().GetRewardXp(), 1) << k;
    }
    // One percent more is clearly past the threshold, where adding a single point would be rounded
    // away. Level 99 has size 0, so its full bar can't come from a division by that size.
    summary().totalXp = LevelCurve::Threshold(98) * 1.01f;
    EXPECT_EQ(summary().GetLevel(), 99);
    EXPECT_EQ(summary().GetXpForLevel(), 0);
    EXPECT_FLOAT_EQ(summary().GetBarRatio(), 1.0f);
}

TEST_F(SummaryTest, AZeroXpRunSkipsTheCountingAndPlaysTheFillOnce) {
    // Each share is cut to a whole number by itself: 9 / 10 and 99 / 100 both give 0. Added up
    // before cutting, 0.9 + 0.99 would have given 1 XP.
    die(0, 9, 99.0f);
    EXPECT_FLOAT_EQ(summary().xpGained, 0.0f);
    // The panel opens in the frame after the death and takes its first step in the next.
    for (int i = 0; i < 3 && !summary().filler; ++i) {
        runFrames(1);
    }
    EXPECT_FALSE(summary().Counting());
    EXPECT_TRUE(sound("Filling").source.isPlaying());
    EXPECT_EQ(summary().text->text(), "+0");
    // Stopped by hand so that, if it is heard playing after the next 120 frames, it must have been
    // started again.
    sound("Filling").source.stop();
    runFrames(120);
    EXPECT_FALSE(sound("Filling").source.isPlaying()) << "the fill sound plays once a summary";
    EXPECT_EQ(summary().text->text(), "+0");
}

TEST_F(SummaryTest, ATouchSkipsTheCountingOnlyAfterTheFirstTwoThirdsOfASecond) {
    const struct {
        int framesBefore;
        bool skips;
    } cases[] = {{10, false}, {70, false}, {90, true}, {200, true}};
    for (const auto& c : cases) {
        die(30, 2000, 5000.0f);
        runFrames(c.framesBefore);
        // Taken before the touch, to show that the clock was already running in the cases where
        // the touch is ignored.
        const float clock = summary().t;
        touch(1);
        if (c.skips) {
            // The skip puts the clock at 5, beyond every counter's span, so they show their final
            // shares at once: 30 kills, 2000 / 10 = 200 and 5000 / 100 = 50.
            EXPECT_FLOAT_EQ(summary().t, 5.0f) << c.framesBefore;
            EXPECT_EQ(summary().killsT->text(), "+30");
            EXPECT_EQ(summary().distanceT->text(), "+200");
            EXPECT_EQ(summary().scoreT->text(), "+50");
            EXPECT_FALSE(summary().Counting());
        } else {
            EXPECT_GT(clock, 0.0f);
            // Two thirds of a second at 1.5 clock units a second is a clock of 1; the extra 0.02
            // leaves room for the frame that carries the touch.
            EXPECT_LE(summary().t, 1.02f) << c.framesBefore;
            EXPECT_TRUE(summary().Counting());
            EXPECT_NE(summary().scoreT->text(), "+50");
        }
        Game::GameController::Instance->StartGame();
        runFrames(1);
    }
}

TEST_F(SummaryTest, TheRunCountersCountUpInTurnAtTheClockRate) {
    die(30, 2000, 5000.0f);
    // Drops the leading plus sign before parsing. Parsing would stop at a thousands comma, so the
    // figures here stay below 1000.
    const auto value = [](const platform::TextLabel* label) { return std::stoi(label->text().substr(1)); };
    // 1.5 clock units per real second: kills count from 1 to 2, distance from 2 to 3, score from 3 to 4.
    const struct {
        int frames;
        int killsLow, killsHigh, distLow, distHigh, scoreLow, scoreHigh;
    } samples[] = {{100, 1, 29, 0, 0, 0, 0}, {80, 30, 30, 1, 199, 0, 0}, {100, 30, 30, 200, 200, 1, 49}};
    // The frames add up, so the samples are taken after 100, 180 and 280 frames. Bounds of 1 to 29
    // mean a counter under way, 30 to 30 one that is done, and 0 to 0 one not yet begun.
    for (const auto& s : samples) {
        runFrames(s.frames);
        EXPECT_TRUE(summary().Counting()) << summary().t;
        EXPECT_GE(value(summary().killsT), s.killsLow) << summary().t;
        EXPECT_LE(value(summary().killsT), s.killsHigh) << summary().t;
        EXPECT_GE(value(summary().distanceT), s.distLow) << summary().t;
        EXPECT_LE(value(summary().distanceT), s.distHigh) << summary().t;
        EXPECT_GE(value(summary().scoreT), s.scoreLow) << summary().t;
        EXPECT_LE(value(summary().scoreT), s.scoreHigh) << summary().t;
    }
    // The XP counter is complete by a clock of 3.99, about 2.7 s in; then the bar fills.
    runFrames(60);
    EXPECT_FALSE(summary().Counting());
    // The counting ends on the frame the XP counter completes; the score counter stands at 99 % to 100 %.
    EXPECT_GE(value(summary().scoreT), 49);
    EXPECT_LE(value(summary().scoreT), 50);
}

TEST_F(SummaryTest, TwoLevelsInOneFrameAnnounceOneLevelUpWithTheLastLevelsMoney) {
    save().xp = 0.0f;
    save().money = 0;
    // 1000 XP passes levels 1 and 2 (332, 699): the save gets m(2) + m(3) = 321 + 571 on top.
    die(1000, 0, 0.0f);
    EXPECT_EQ(save().money, 1000 + 321 + 571);
    runFrames(90);
    touch(1);
    // One long frame of the fill carries the bar past both thresholds.
    summary().totalXp = 800.0f;
    // 800 lies beyond both 332 and 699 but short of 1105, so this single step goes from level 1 to
    // level 3.
    runFrames(1);
    EXPECT_EQ(summary().currentLevel, 3);
    EXPECT_EQ(objectsNamed("Level Up Fx"), 1);
    // The display adds only m(3) to the run's coins, 1000 + 571, while the save was credited with
    // both levels at the death and holds 1892.
    EXPECT_EQ(summary().moneyText->text(), "$1,571");
    EXPECT_EQ(objectsNamed("Money Pop"), 1);
}

TEST_F(SummaryTest, TheMoneyDisplayStartsAtItsCap) {
    save().money = 2000000000;
    die(1, 0, 0.0f);
    EXPECT_EQ(summary().moneyText->text(), "$1,000,000,000");
    // Only the display is capped: the save gains the full coin for the one kill.
    EXPECT_EQ(save().money, 2000000001);
    Game::GameController::Instance->StartGame();
    runFrames(1);
    // 47 below the int limit, so the 100 coins of the next run would overflow without the clamp.
    save().money = 2147483600;
    die(100, 0, 0.0f);
    EXPECT_EQ(save().money, 2147483647) << "the saved money stops at the int limit";
}

TEST_F(SummaryTest, TheOfferShowsOnlyWhenAVideoCanBeWatchedAndTheCauseIsShown) {
    for (bool available : {false, true}) {
        summary().OfferReward(available);
        // Each pass earns 5 + 100 / 10 + 100 / 100 = 16 XP, so even after both the total is far
        // below 332 and the offer stays at m(2).
        die(5, 100, 100.0f);
        runFrames(1);
        EXPECT_TRUE(summary().gameObject().activeInHierarchy());
        platform::GameObject* offer = scene().get(summary().rewardBtn);
        ASSERT_NE(offer, nullptr);
        // Checks the button's own switch, apart from whether its parents are active.
        EXPECT_EQ(offer->activeSelf(), available);
        // From level 1 the offer pays m(2).
        EXPECT_EQ(summary().moneyRewardText->text(), "+ $321");
        EXPECT_EQ(summary().causeText->text(), "Burned in lava");
        Game::GameController::Instance->StartGame();
        runFrames(1);
    }
}

// A cause that isn't listed, the empty one included, falls back to a general sentence, so the
// panel has text for it too.
TEST(DeathCause, EveryCauseOfTheGameReadsAsASentence) {
    const struct {
        const char* cause;
        const char* sentence;
    } cases[] = {{"lava", "Burned in lava"},
                 {"spike", "Spiked"},
                 {"black hole", "Swallowed by a black hole"},
                 {"missile", "Hit by a missile"},
                 {"boss", "Crushed by a boss"},
                 {"unknown", "Knocked out"},
                 {"", "Knocked out"}};
    for (const auto& c : cases) {
        EXPECT_EQ(DeathCause::Describe(c.cause), c.sentence) << c.cause;
    }
}

} // namespace
