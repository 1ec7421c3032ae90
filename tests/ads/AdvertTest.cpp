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

    int count(const std::vector<std::string>& requests, const std::string& placement) {
        return static_cast<int>(std::count(requests.begin(), requests.end(), placement));
    }
    bool logged(const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }

    // A run that ends with these figures, as a deadly contact would end it.
    void playAndDie(int kills = 0, int distance = 0, float score = 0.0f) {
        game.startRun();
        game.landPlayer();
        Player::PlayerMovement::Instance->kills = kills;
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
    const float afterFirst = save().xp;
    const int second = summary().GetRewardXp();
    adverts().ShowRewardedVideo();
    ads.deliverAll();
    EXPECT_FLOAT_EQ(save().xp, afterFirst + static_cast<float>(second));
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
    std::string error;
    const AdSettings missing = AdSettings::Read("/nonexistent/ads.txt", error);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(missing.gameId, "skyfling-desktop");
}

} // namespace
