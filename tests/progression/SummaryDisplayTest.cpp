// What the run summary shows beside its figures: what the summary earned once the bar rests, the
// bonus in place of the run's breakdown and the buttons centred after a rewarded video, and the
// distance track's marks (the boss arenas of the shipped world, the best distance, the run's end).

#include "EntityHelpers.h"
#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/Scene.h"
#include "platform/input/InputFrame.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "progression/BestDistance.h"
#include "progression/LevelController.h"
#include "progression/Score.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ends runs with chosen figures, lets the summary play its counting and filling, and then measures
// what is on screen: texts, fades, rectangles and track positions. A test usually goes from die or
// dieAt through fillToRest to its checks, and calls nextRun before ending another run. XP and the
// best distance carry over from one run to the next within a test, so the order of the cases
// matters. The last test needs no game and works on a preferences store in a scratch directory.
class SummaryDisplayTest : public ::testing::Test {
protected:
    LevelController& summary() { return *LevelController::Instance; }
    platform::Scene& scene() { return run.game.engine->scene(); }

    void die(int kills, int distance, float score) {
        // The figures have to be in place before KillPlayer, because the end of the run is what
        // turns them into the summary.
        run.player().contacts.kills = kills;
        Game::SpawnEnemies::Instance->SetDistTravelled(distance);
        Score::Instance->totalScore = score;
        run.player().KillPlayer("spike");
    }
    // Ends a run with the player at this x, the spawner having followed it there.
    void dieAt(float x) {
        run.player().gameObject().setPosition({x, 0.0f});
        run.game.runFrames(1);
        run.player().KillPlayer("spike");
    }
    void nextRun() {
        Game::GameController::Instance->StartGame();
        run.game.runFrames(1);
    }
    // Skips the counting with a touch, then runs until the bar rests.
    void fillToRest() {
        // The summary gets 0.75 s to come up before the touch that skips its counting.
        run.game.runFrames(90);
        run.game.input.push(platform::InputFrame::touching({640.0f, 700.0f}));
        run.game.runFrames(1);
        // The limit of 2000 frames, about 17 s, turns a bar that never rests into a failed check
        // instead of an endless loop.
        for (int i = 0; i < 2000 && (summary().Counting() || summary().Filling()); ++i) {
            run.game.runFrames(1);
        }
        ASSERT_FALSE(summary().Filling());
    }
    float centreX(platform::ObjectHandle h) {
        const platform::ScreenRect r = scene().get(h)->getComponent<platform::UiRect>()->screenRect();
        return r.min.x + r.size.x * 0.5f;
    }
    platform::ScreenRect rectOf(platform::ObjectHandle h) {
        return scene().get(h)->getComponent<platform::UiRect>()->screenRect();
    }
    bool shown(platform::ObjectHandle h) {
        const platform::GameObject* o = scene().get(h);
        // An object that no longer exists counts as not shown, and so does one whose parent is
        // hidden.
        return o != nullptr && o->activeInHierarchy();
    }
    // Positions are local to the marker's parent, so they can be compared directly with track
    // pixels.
    float markAt(const std::string& name) { return run.game.object(name).localPosition().x; }

    testsupport::RunFixture run;
};

// XP is one for each kill, one for each 10 of distance and one for each 100 of score, each share
// rounded down: 40 + 250 + 123 = 413. In the last run 9 of distance and 99 of score both fall
// short of a single point, so it earns 0.
TEST_F(SummaryDisplayTest, WhatTheRunEarnedSettlesUnderTheBarOnlyOnceTheCounterHasDrained) {
    const struct {
        int kills, distance;
        float score;
        const char* earned;
    } runs[] = {
        {40, 2500, 12345.0f, "+413 XP earned"}, {7, 0, 0.0f, "+7 XP earned"}, {0, 9, 99.0f, "+0 XP earned"}};
    for (const auto& r : runs) {
        die(r.kills, r.distance, r.score);
        run.game.runFrames(30);
        // A run that earns little may have finished its bar within these 30 frames, and then the
        // line may rightly be visible.
        if (summary().Counting() || summary().Filling()) {
            EXPECT_LT(summary().earnedText->fadeAlpha(), 0.01f) << r.earned << ": shown before the bar rests";
        }
        fillToRest();
        // Half a second more for the counter to reach zero and the line to fade in, both of which
        // happen after the bar has come to rest.
        run.game.runFrames(60);
        EXPECT_EQ(summary().text->text(), "+0") << "the counter still drains into the bar";
        EXPECT_EQ(summary().earnedText->text(), r.earned);
        EXPECT_GT(summary().earnedText->fadeAlpha(), 0.99f) << r.earned;
        nextRun();
    }
}

TEST_F(SummaryDisplayTest, AVideosBonusAddsToWhatWasEarnedAndHidesTheLineUntilItsFillRests) {
    SaveManager::Instance->state.xp = 1000.0f;
    die(40, 2500, 12345.0f);
    fillToRest();
    // From 1413 XP, one level more takes 142.
    summary().RewardOneLevel();
    run.game.runFrames(2);
    EXPECT_LT(summary().earnedText->fadeAlpha(), 0.01f);
    fillToRest();
    run.game.runFrames(60);
    // The line adds the video's share to the run's own: 413 + 142 = 555. The 1000 XP held before
    // the run are not part of it.
    EXPECT_EQ(summary().earnedText->text(), "+555 XP earned");
    EXPECT_GT(summary().earnedText->fadeAlpha(), 0.99f);
    // A new run earns afresh.
    nextRun();
    die(5, 0, 0.0f);
    fillToRest();
    run.game.runFrames(60);
    EXPECT_EQ(summary().earnedText->text(), "+5 XP earned");
}

TEST_F(SummaryDisplayTest, TheButtonsShownAreCentredOnTheCardAndTheBonusTakesTheBreakdownsPlace) {
    // The offered case comes first because its bonus of 53 counts on a record without XP. After
    // that run the total is higher and the sum would be another.
    for (bool offered : {true, false}) {
        // The offer is set before the run ends, so that the summary opens with the matching
        // buttons.
        summary().OfferReward(offered);
        die(30, 2000, 5000.0f);
        run.game.runFrames(120);
        const float middle = centreX(summary().gameObject().handle());
        ASSERT_TRUE(shown(summary().lobbyBtn));
        ASSERT_EQ(shown(summary().rewardBtn), offered);
        EXPECT_TRUE(shown(summary().breakdown));
        EXPECT_FALSE(shown(summary().bonusRow));
        if (offered) {
            const platform::ScreenRect lobby = rectOf(summary().lobbyBtn);
            const platform::ScreenRect reward = rectOf(summary().rewardBtn);
            EXPECT_LT(lobby.min.x + lobby.size.x, reward.min.x) << "the buttons stand apart";
            // The two buttons are centred as a pair: the point halfway between the left edge of
            // the first and the right edge of the second has to lie on the card's middle.
            EXPECT_NEAR((lobby.min.x + reward.min.x + reward.size.x) * 0.5f, middle, 1.0f);
            EXPECT_FLOAT_EQ(lobby.min.y, reward.min.y);

            summary().RewardOneLevel();
            run.game.runFrames(2);
            EXPECT_FALSE(shown(summary().rewardBtn));
            EXPECT_FALSE(shown(summary().breakdown)) << "no +0 breakdown after the reward";
            EXPECT_TRUE(shown(summary().bonusRow));
            // From level 1 with 30 + 200 + 50 XP, the next level takes 332 - 280 + 1.
            EXPECT_EQ(summary().bonusT->text(), "+53");
        }
        // Reached in both cases: without an offer the lobby button stands alone from the start,
        // and with one it must have moved to the middle once the reward button was hidden.
        EXPECT_NEAR(centreX(summary().lobbyBtn), middle, 1.0f) << "offered " << offered;
        nextRun();
    }
}

TEST_F(SummaryDisplayTest, TheLevelUpBannerAndTheMoneyPopUpKeepClearOfTheBarAndTheMoney) {
    // Two rectangles overlap when each starts before the other ends on both axes. The comparisons
    // are strict, so edges that merely touch are allowed: one ending at 10 and another starting at
    // 10 do not overlap.
    const auto overlap = [](const platform::ScreenRect& a, const platform::ScreenRect& b) {
        return a.min.x < b.min.x + b.size.x && b.min.x < a.min.x + a.size.x && a.min.y < b.min.y + b.size.y &&
               b.min.y < a.min.y + a.size.y;
    };
    // Gives the rectangle of the pop-up's first child, or null while the pop-up does not exist. It
    // is looked up by name every frame, because the pop-ups come and go during the loop.
    const auto textOf = [&](const std::string& popUp) -> const platform::UiRect* {
        const platform::GameObject* root = scene().find(popUp);
        return root != nullptr && root->childCount() > 0 ? root->child(0).getComponent<platform::UiRect>()
                                                         : nullptr;
    };
    // With the 100 kills the total goes from 300 to 400, past the first threshold of 332, so a
    // level-up is certain to come.
    SaveManager::Instance->state.xp = 300.0f;
    die(100, 0, 0.0f);
    run.game.runFrames(90);
    run.game.input.push(platform::InputFrame::touching({640.0f, 700.0f}));
    // Counts the frames in which both pop-ups were really compared. While it is zero the loop
    // keeps waiting for them, up to 1200 frames or 10 s, and a count still at zero afterwards
    // fails the test, which would otherwise pass without having checked anything.
    int framesWatched = 0;
    // Every frame the two pop-ups are up, from their first (the largest) until they are removed.
    for (int i = 0; i < 1200 && (framesWatched == 0 || textOf("Level Up Fx") != nullptr); ++i) {
        run.game.runFrames(1);
        const platform::UiRect* banner = textOf("Level Up Fx");
        const platform::UiRect* money = textOf("Money Pop");
        if (banner == nullptr || money == nullptr) {
            continue;
        }
        ++framesWatched;
        const platform::ScreenRect bar =
            run.game.object("XP Bar Back").getComponent<platform::UiRect>()->screenRect();
        const platform::ScreenRect figure =
            summary().moneyText->gameObject().getComponent<platform::UiRect>()->screenRect();
        ASSERT_FALSE(overlap(banner->screenRect(), bar)) << "frame " << i;
        ASSERT_FALSE(overlap(money->screenRect(), figure)) << "frame " << i;
    }
    EXPECT_GT(framesWatched, 0) << "no level-up came";
}

TEST_F(SummaryDisplayTest, TheTrackMarksTheBossArenasOfTheWorldAtTheirMiddles) {
    // The shipped world's halls: x 600 to 664 and 1300 to 1372; 70 track pixels per 1200 units.
    EXPECT_NEAR(markAt("Boss Arena Marker 0"), 632.0f * 70.0f / 1200.0f, 0.01f);
    EXPECT_NEAR(markAt("Boss Arena Marker 1"), 1336.0f * 70.0f / 1200.0f, 0.01f);
}

TEST_F(SummaryDisplayTest, TheBestMarkStaysAtTheFurthestEndAndTheRunsMarkerStaysOnTheTrack) {
    // The scale is 70 pixels per 1200 units, so 2400 gives 140. An end behind the start is held at
    // 0. An end at 30000 would give 1750 and is held at 560, the end of the track. The best mark
    // never moves back: the shorter second and third runs leave it at 140.
    const struct {
        float endX;
        float marker;
        float best;
    } runs[] = {{2400.0f, 140.0f, 140.0f},
                {1200.0f, 70.0f, 140.0f},
                {-300.0f, 0.0f, 140.0f},
                {30000.0f, 560.0f, 560.0f},
                {600.0f, 35.0f, 560.0f}};
    for (const auto& r : runs) {
        dieAt(r.endX);
        run.game.runFrames(1);
        EXPECT_NEAR(summary().desiredDistVector.x, r.marker, 0.5f) << r.endX;
        EXPECT_NEAR(markAt("Best Distance Marker"), r.best, 0.5f) << r.endX;
        nextRun();
    }
    // Only the marks are held to the track's length; the stored best keeps the full distance.
    EXPECT_EQ(BestDistance::load(*run.game.store), 30000);
}

TEST(BestDistance, OnlyAWholeNumberInRangeIsReadAndOnlyAFurtherEndIsStored) {
    testsupport::ScratchDir dir{"best"};
    platform::PreferencesStore store(dir.path(), platform::PreferencesStore::Writer::InTurn);
    // The whole text has to be digits: a sign, a leading space or trailing letters make it read as
    // 0. A number that is too large but still fits an int is lowered to kMost, while one too long
    // for an int is not taken as a number at all and gives 0.
    const struct {
        const char* stored;
        int read;
    } texts[] = {{"", 0},
                 {"abc", 0},
                 {"-5", 0},
                 {"12x", 0},
                 {" 7", 0},
                 {"2400", 2400},
                 {"5000000", BestDistance::kMost},
                 {"99999999999", 0}};
    for (const auto& t : texts) {
        store.setString(BestDistance::kStoreKey, t.stored);
        EXPECT_EQ(BestDistance::load(store), t.read) << '"' << t.stored << '"';
    }
    store.setString(BestDistance::kStoreKey, "500");
    // The rows build on one another, since each call leaves its result in the store for the next.
    // Ends are cut to whole units before they are compared, so 500.9 does not beat 500, and 1234.6
    // is stored as 1234. The last one is far beyond the range and is stored as kMost.
    const struct {
        float end;
        int best;
    } ends[] = {{100.0f, 500}, {-50.0f, 500}, {500.9f, 500}, {1234.6f, 1234}, {2.0e9f, BestDistance::kMost}};
    for (const auto& e : ends) {
        EXPECT_EQ(BestDistance::record(store, e.end), e.best) << e.end;
        // The returned best and the stored one must agree after each call, also when the end was
        // no further and the old value stands.
        EXPECT_EQ(BestDistance::load(store), e.best) << e.end;
    }
}

} // namespace
