// Adverts through a scripted service: start-up and its failures, the full-screen break after every
// seventh death, the rewarded level-up and every way it must not be granted, load retries and
// reloads, and answers that arrive out of order or twice.

#include "GameFixture.h"
#include "ads/AdSettings.h"
#include "ads/InitializeAds.h"
#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/ads/ScriptedAdService.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/InputFrame.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"
#include "progression/LevelController.h"
#include "progression/Score.h"
#include "save/SaveManager.h"
#include "save/SaveStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Outcome = platform::ScriptedAdService::ShowOutcome;

// The whole game with a scripted advert service; the service is set up before the first frame.
class AdvertGame {
public:
    AdvertGame() { game.engine->services().provide<platform::AdService>(&ads); }

    Game::PlayerSave& save() { return SaveManager::Instance->state; }
    LevelController& summary() { return *LevelController::Instance; }
    InitializeAds& adverts() { return *InitializeAds::Instance; }

    static int count(const std::vector<std::string>& requests, const std::string& placement) {
        return static_cast<int>(std::count(requests.begin(), requests.end(), placement));
    }
    bool logged(const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // A run that ends with these figures, as a deadly contact would end it.
    void playAndDie(int kills = 0, int distance = 0, float score = 0.0f) {
        game.startRun();
        game.landPlayer();
        Player::PlayerMovement::Instance->contacts.kills = kills;
        Game::SpawnEnemies::Instance->SetDistTravelled(distance);
        Score::Instance->totalScore = score;
        Player::PlayerMovement::Instance->KillPlayer("lava");
    }
    // Frames until the summary has counted and filled (a touch skips the counting).
    void finishSummary() {
        game.runFrames(130);
        game.input.push(platform::InputFrame::touching({640.0f, 700.0f}));
        game.runFrames(2);
        for (int i = 0; i < 3000 && (summary().Counting() || summary().Filling()); ++i) {
            game.runFrames(1);
        }
        ASSERT_FALSE(summary().Counting() || summary().Filling());
        game.runFrames(2);
    }
    void runGameSeconds(float seconds) {
        const float delta = 1.0f / 20.0f;
        game.runFrames(static_cast<int>(seconds / delta), delta);
    }
    void runSeconds(float seconds) { game.runFrames(static_cast<int>(seconds * 120.0f + 0.5f)); }
    // Presses and lets go of a key over two frames, as a keyboard does.
    void pressKey(platform::Key key) {
        platform::InputFrame down;
        down.setKey(key, true);
        game.input.push(down);
        game.input.idle();
        game.runFrames(2);
    }
    int fullScreenShows() const { return count(ads.shows, "video"); }
    bool playing() const { return Game::GameController::Instance->playing; }

    // The service outlives the game: the advert behaviour lets go of it as the scene is torn down.
    platform::ScriptedAdService ads;
    testsupport::GameFixture game;
    std::vector<std::string> lines;
    platform::LogListener listener{[this](std::string_view line) { lines.emplace_back(line); }};
};

class AdvertTest : public ::testing::Test, public AdvertGame {};

TEST(Adverts, StartUpInitialisesWithTheShippedSettingsAndLoadsBothPlacementsOnlyOnSuccess) {
    const struct {
        bool supported;
        bool failInitialization;
        const char* supportLine;
        const char* outcomeLine;
        int loadsEach;
    } cases[] = {
        {true, false, "Start here, attempting initialize, is supported: True", "Initialization success", 1},
        {true, true, "Start here, attempting initialize, is supported: True",
         "[ERROR] Failed to initialize. INTERNAL_ERROR, scripted", 0},
        {false, false, "Start here, attempting initialize, is supported: False",
         "[ERROR] Failed to initialize. NOT_SUPPORTED, adverts are not supported here", 0},
    };
    for (const auto& c : cases) {
        AdvertGame fresh;
        platform::ScriptedAdService& service = fresh.ads;
        service.supported = c.supported;
        service.failInitialization = c.failInitialization;
        fresh.game.runFrames(2);
        EXPECT_TRUE(fresh.logged(c.supportLine)) << c.supportLine;
        EXPECT_TRUE(fresh.logged(c.outcomeLine)) << c.outcomeLine;
        EXPECT_EQ(service.initializations, 1);
        EXPECT_EQ(service.gameId, "skyfling-desktop");
        EXPECT_FALSE(service.testMode);
        EXPECT_EQ(fresh.count(service.loads, "rewardedVideo"), c.loadsEach);
        EXPECT_EQ(fresh.count(service.loads, "video"), c.loadsEach);
        if (c.loadsEach > 0) {
            EXPECT_EQ(service.loads.front(), "rewardedVideo") << "the rewarded placement loads first";
        }
        // Shows still go to the service after a failed start; nothing is granted.
        if (c.loadsEach == 0) {
            InitializeAds::Instance->ShowRewardedVideo();
            EXPECT_EQ(fresh.count(service.shows, "rewardedVideo"), 1);
            EXPECT_FLOAT_EQ(fresh.save().xp, 0.0f);
        }
    }
}

TEST_F(AdvertTest, AFullScreenAdvertFollowsEverySeventhDeathOnceTheSummaryHasCounted) {
    game.runFrames(1);
    const struct {
        int deaths;
        int adverts;
    } checkpoints[] = {{6, 0}, {7, 1}, {13, 1}, {14, 2}};
    int deaths = 0;
    for (const auto& c : checkpoints) {
        while (deaths < c.deaths) {
            playAndDie(3, 40, 50.0f);
            ++deaths;
            if (deaths % 7 == 0) {
                EXPECT_EQ(count(ads.shows, "video"), deaths / 7 - 1) << "never over the summary's counting";
            }
            finishSummary();
        }
        EXPECT_EQ(count(ads.shows, "video"), c.adverts) << c.deaths << " deaths";
    }
    EXPECT_TRUE(logged("Showing AD video"));
    EXPECT_EQ(count(ads.shows, "rewardedVideo"), 0);
    // Watched to the end, the full-screen video grants nothing and is loaded again.
    EXPECT_EQ(count(ads.loads, "video"), 1 + 2);
    EXPECT_TRUE(logged("Completed showing ad ok: COMPLETED"));
}

// How a player in a hurry leaves the run summary, and how long after the death.
enum class Leave { Start, Lobby, QuitFromPause };

TEST(Adverts, EverySeventhDeathsAdvertComesAtTheLatestAsThePlayerLeavesTheSummary) {
    const struct {
        const char* name;
        Leave leave;
        float after;
    } cases[] = {
        {"START at once", Leave::Start, 0.1f},
        {"START within two seconds", Leave::Start, 1.9f},
        {"LOBBY half a second in", Leave::Lobby, 0.5f},
        // The quit is the death: the summary is left in the frame it opens.
        {"QUIT TO LOBBY from the pause screen", Leave::QuitFromPause, 0.0f},
    };
    for (const auto& c : cases) {
        AdvertGame run;
        run.game.passFirstStart();
        for (int death = 1; death <= 21; ++death) {
            if (c.leave == Leave::QuitFromPause) {
                run.game.clickButton("Start Button");
                run.game.landPlayer();
                run.pressKey(platform::Key::P);
                run.game.clickButton("Quit To Lobby Button");
            } else {
                // Worth 413 XP: the summary counts for seconds, so it is never done when left.
                run.playAndDie(40, 2500, 12345.0f);
                run.runSeconds(c.after);
                ASSERT_EQ(run.fullScreenShows(), (death - 1) / 7)
                    << c.name << ", death " << death << ": never over the summary's counting";
                run.game.clickButton(c.leave == Leave::Start ? "Start Button" : "Lobby Button");
            }
            ASSERT_EQ(run.fullScreenShows(), death / 7) << c.name << ", death " << death;
            if (death == 7 && c.leave != Leave::Start) {
                // The hidden summary never finishes counting; the advert it owed is not shown again.
                run.runSeconds(20.0f);
                EXPECT_EQ(run.fullScreenShows(), 1) << c.name << ": 20 s in the lobby";
            }
        }
        EXPECT_EQ(run.save().deaths, 21);
    }
}

TEST_F(AdvertTest, ASlowSummaryHoldsItsAdvertBackAndStartLetsTheRunBeginOnlyAfterIt) {
    game.passFirstStart();
    for (int i = 0; i < 6; ++i) {
        playAndDie(3, 40, 50.0f);
        finishSummary();
    }
    ads.answerAtOnce = false;
    // A run worth half a million XP: the bar fills through tens of levels for seconds after counting.
    playAndDie(0, 0, 50000000.0f);
    runSeconds(5.0f);
    ASSERT_TRUE(summary().Filling());
    EXPECT_EQ(fullScreenShows(), 0) << "never over the summary's filling";
    game.clickButton("Start Button");
    EXPECT_EQ(fullScreenShows(), 1) << "START brings the owed advert";
    ASSERT_TRUE(ads.showing());
    runSeconds(3.0f);
    EXPECT_FALSE(playing()) << "no run starts behind the advert";
    ads.deliverAll(); // start and end
    game.runFrames(2);
    EXPECT_TRUE(playing()) << "the run starts once the advert has ended";
    EXPECT_EQ(fullScreenShows(), 1);
    // The next death's summary, counted and filled, owes nothing: the advert is not shown twice.
    ads.answerAtOnce = true;
    Player::PlayerMovement::Instance->KillPlayer("lava");
    finishSummary();
    runSeconds(2.0f);
    EXPECT_EQ(fullScreenShows(), 1);
}

TEST(Adverts, OnlyARewardedVideoWatchedToTheEndLiftsThePlayerOneLevelWithItsMoney) {
    const struct {
        Outcome outcome;
        bool granted;
        bool reloaded;
        const char* line;
    } cases[] = {
        {Outcome::Complete, true, true, "Completed showing ad ok: COMPLETED"},
        {Outcome::Skip, false, true, "Completed showing ad ok: SKIPPED"},
        {Outcome::Fail, false, false, "[ERROR] Failed to show ads. INTERNAL_ERROR, scripted"},
    };
    for (const auto& c : cases) {
        AdvertGame run;
        run.ads.showOutcomes["rewardedVideo"] = c.outcome;
        run.game.runFrames(1);
        Game::PlayerSave& state = run.save();
        state.xp = 1000.0f;
        state.money = 0;
        run.playAndDie(40, 2500, 12345.0f);
        // 40 + 250 + 123 XP takes 1000 to 1413; the money is 413 plus m(4) = 881.
        ASSERT_FLOAT_EQ(state.xp, 1413.0f);
        ASSERT_EQ(state.money, 1294);
        run.finishSummary();
        const int loadsBefore = run.count(run.ads.loads, "rewardedVideo");
        run.game.clickButton("Reward Button");
        EXPECT_TRUE(run.logged("Showing rewarded video now"));
        EXPECT_TRUE(run.logged(c.line)) << c.line;
        // The bonus is S(4) - 1413 + 1 = 142 XP, paying m(5) twice: 2 x 1251.
        EXPECT_FLOAT_EQ(state.xp, c.granted ? 1555.0f : 1413.0f);
        EXPECT_EQ(state.money, c.granted ? 1294 + 2502 : 1294);
        EXPECT_EQ(state.GetLevel(), c.granted ? 5 : 4);
        EXPECT_EQ(run.count(run.ads.loads, "rewardedVideo"), loadsBefore + (c.reloaded ? 1 : 0));
        const Game::PlayerSave stored = SaveStore::Deserialize(run.game.store->getString("save"));
        EXPECT_FLOAT_EQ(stored.xp, state.xp) << "the reward is saved at once";
        EXPECT_EQ(stored.money, state.money);
    }
}

TEST_F(AdvertTest, WithoutSupportTheOfferNeverShowsAndNothingIsGranted) {
    ads.supported = false;
    game.runFrames(1);
    playAndDie(40, 2500, 12345.0f);
    finishSummary();
    const platform::GameObject* offer = game.engine->scene().get(summary().rewardBtn);
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(offer->activeSelf());
    Game::GameController::Instance->RewardAd();
    EXPECT_FLOAT_EQ(save().xp, 413.0f);
    EXPECT_TRUE(logged("[ERROR] Failed to show ads. NOT_SUPPORTED, scripted"));
}

TEST_F(AdvertTest, FailedLoadsRetryBothPlacementsAfterAMinuteOfGameTimeWithOneRetryPending) {
    // Both placements fail: two failures in a row leave one retry, a minute after the second.
    ads.failingLoads = {"video", "rewardedVideo"};
    game.runFrames(1);
    ASSERT_EQ(ads.loads.size(), 2u);
    EXPECT_TRUE(logged("[ERROR] Failed to load ads. NO_FILL, scripted"));
    runGameSeconds(59.0f);
    EXPECT_EQ(ads.loads.size(), 2u) << "no retry before a minute has passed";
    runGameSeconds(1.5f);
    EXPECT_EQ(ads.loads.size(), 4u) << "one retry loads both placements once";
    ads.failingLoads.clear();
    runGameSeconds(61.0f);
    EXPECT_EQ(ads.loads.size(), 6u);
    runGameSeconds(120.0f);
    EXPECT_EQ(ads.loads.size(), 6u) << "a successful load ends the retries";
    EXPECT_TRUE(logged("Ads loaded"));
}

TEST_F(AdvertTest, TwoLoadFailuresApartLeaveOneRetryAMinuteAfterTheSecond) {
    ads.failingLoads = {"video", "rewardedVideo"};
    ads.answerAtOnce = false;
    game.runFrames(1);
    ads.deliverAll(); // initialised: both loads asked for, their failures waiting
    ASSERT_EQ(ads.loads.size(), 2u);
    ASSERT_EQ(ads.waiting(), 2u);
    ads.deliver(0);
    runGameSeconds(30.0f);
    ads.deliver(0);
    runGameSeconds(59.0f);
    EXPECT_EQ(ads.loads.size(), 2u) << "the second failure replaced the retry the first one set";
    runGameSeconds(1.5f);
    EXPECT_EQ(ads.loads.size(), 4u) << "one retry, a minute after the second failure";
}

TEST_F(AdvertTest, AnswersOutOfOrderOrTwiceNeverGrantTwice) {
    game.runFrames(1);
    ASSERT_TRUE(adverts().RewardReady());
    ads.answerAtOnce = false;
    playAndDie();
    finishSummary();
    const float before = save().xp;
    const int reward = summary().GetRewardXp();
    adverts().ShowRewardedVideo();
    ASSERT_EQ(ads.waiting(), 2u);
    ads.deliverNewestFirst(); // the end arrives before the start
    EXPECT_FLOAT_EQ(save().xp, before + static_cast<float>(reward));
    // The same end reported again, and an end no show of ours asked for, grant nothing.
    adverts().OnShowComplete("rewardedVideo", platform::AdCompletionState::Completed);
    adverts().OnShowComplete("rewardedVideo", platform::AdCompletionState::Completed);
    EXPECT_FLOAT_EQ(save().xp, before + static_cast<float>(reward));
    // A failure reported after the end changes nothing either; the next show grants again.
    adverts().OnShowFailure("rewardedVideo", platform::AdShowError::Unknown, "late");
    // It comes while the first bonus still fills the bar, and is measured from the saved XP: from
    // S(1) + 1 = 333 to S(2) + 1 = 700, the next whole level.
    const float afterFirst = save().xp;
    ASSERT_FLOAT_EQ(afterFirst, 333.0f);
    adverts().ShowRewardedVideo();
    ads.deliverAll();
    EXPECT_FLOAT_EQ(save().xp, 700.0f);
}

// What the summary shows and where its clock stands.
struct SummaryView {
    float clock;
    float xp;
    std::string kills, distance, score, counter;
    bool operator==(const SummaryView&) const = default;
};

SummaryView view(const LevelController& summary) {
    return {summary.t,
            summary.currentXp,
            summary.killsT->text(),
            summary.distanceT->text(),
            summary.scoreT->text(),
            summary.text->text()};
}

TEST_F(AdvertTest, TheSummaryHoldsItsCountingBehindAnAdvertAndTouchesOnTheAdvertDoNotSkipIt) {
    game.runFrames(1);
    ads.answerAtOnce = false;
    ads.showOutcomes["rewardedVideo"] = Outcome::Skip;
    playAndDie(40, 2500, 12345.0f);
    // Half a second in, the kills are counting; the offer is taken then.
    game.runFrames(60);
    ASSERT_TRUE(summary().Counting());
    game.clickButton("Reward Button");
    ASSERT_TRUE(ads.showing());
    const SummaryView held = view(summary());
    ASSERT_GT(held.clock, 0.0f);
    // Ten seconds behind the advert, with the player tapping it all the while.
    for (int i = 0; i < 40; ++i) {
        game.input.push(platform::InputFrame::touching({640.0f, 360.0f}));
        game.runFrames(15);
        game.input.push(platform::InputFrame{});
        game.runFrames(15);
    }
    EXPECT_EQ(view(summary()), held) << "nothing counts on behind the advert";
    // The advert ends (skipped) under a touch still held; that touch is no skip of the counting.
    game.input.push(platform::InputFrame::touching({640.0f, 360.0f}));
    ads.deliverAll();
    game.runFrames(2);
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(summary().Counting());
    EXPECT_LT(summary().t, 2.0f) << "the clock goes on from where it stood";
    EXPECT_GT(summary().t, held.clock);
    game.input.push(platform::InputFrame{});
    game.runFrames(600);
    EXPECT_FALSE(summary().Counting()) << "afterwards it counts to the end by itself";
    EXPECT_EQ(summary().killsT->text(), "+40");
}

TEST_F(AdvertTest, TheSeventhDeathsAdvertWaitsForARewardedVideoAndTheCountingOfItsBonus) {
    game.runFrames(1);
    for (int i = 0; i < 6; ++i) {
        playAndDie(3, 40, 50.0f);
        finishSummary();
    }
    ads.answerAtOnce = false;
    save().xp = 1000.0f;
    save().money = 0;
    playAndDie(40, 2500, 12345.0f);
    game.runFrames(60);
    game.clickButton("Reward Button");
    game.runFrames(600);
    EXPECT_EQ(count(ads.shows, "video"), 0) << "never over another advert";
    ads.deliverAll(); // start and end: watched to the end
    EXPECT_TRUE(summary().Counting()) << "the bonus counts up";
    // Taken while the run's 413 XP were still counting, the offer still lifts the saved 1413 XP one
    // whole level: 142 XP to 1555, and m(5) twice.
    EXPECT_FLOAT_EQ(save().xp, 1555.0f);
    EXPECT_EQ(save().money, 1294 + 2502);
    for (int i = 0; i < 3000 && summary().Counting(); ++i) {
        game.runFrames(1);
        EXPECT_EQ(count(ads.shows, "video"), 0) << "never over the bonus's counting";
    }
    for (int i = 0; i < 3000 && count(ads.shows, "video") == 0; ++i) {
        game.runFrames(1);
    }
    EXPECT_FALSE(summary().Counting() || summary().Filling());
    EXPECT_EQ(count(ads.shows, "video"), 1);
}

TEST(AdSettings, TheFileGivesTheIdentifierAndTestFlagAndBadLinesAreNamed) {
    const struct {
        const char* text;
        const char* gameId;
        bool testMode;
        bool error;
    } cases[] = {
        {"gameId abc-123\ntestMode true\n", "abc-123", true, false},
        {"# comment\n\n  gameId  x  \n", "x", false, false},
        {"testMode yes\n", "skyfling-desktop", false, true},
        {"gameId a b\n", "skyfling-desktop", false, true},
        {"colour red\n", "skyfling-desktop", false, true},
    };
    for (const auto& c : cases) {
        std::string error;
        const AdSettings s = AdSettings::Parse(c.text, error);
        EXPECT_EQ(s.gameId, c.gameId) << c.text;
        EXPECT_EQ(s.testMode, c.testMode) << c.text;
        EXPECT_EQ(!error.empty(), c.error) << c.text << error;
    }
    // Every bad line is named, not just one of them.
    std::string error;
    AdSettings::Parse("testMode yes\ngameId ok\ncolour red\n", error);
    EXPECT_EQ(error, "line 1 is not \"gameId NAME\" or \"testMode true|false\": testMode yes\n"
                     "line 3 is not \"gameId NAME\" or \"testMode true|false\": colour red");
    error.clear();
    const AdSettings missing = AdSettings::Read("/nonexistent/ads.txt", error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(missing.gameId, "skyfling-desktop");
}

} // namespace
