// Our own adverts in the game: the full-screen card can be skipped only after five seconds and
// otherwise ends by itself, the rewarded card grants its level only when its fifteen seconds run
// out, the game stands still behind a card and takes no clicks, and the save is untouched while a
// card is up.

#include "GameFixture.h"
#include "ads/HouseAdService.h"
#include "ads/InitializeAds.h"
#include "audio/AudioManager.h"
#include "entities/SpawnEnemies.h"
#include "game/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/input/InputFrame.h"
#include "platform/storage/PreferencesStore.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "progression/LevelController.h"
#include "progression/Score.h"
#include "save/SaveManager.h"
#include "save/SaveStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class HouseGame {
public:
    HouseGame() {
        game.engine->services().provide<platform::AdService>(&house);
        game.engine->services().provide(&house);
        game.runFrames(1);
    }

    Game::PlayerSave& save() { return SaveManager::Instance->state; }
    bool cardUp() {
        const platform::GameObject* veil = game.engine->scene().find("House Advert");
        return veil != nullptr && veil->activeInHierarchy();
    }
    // A run from 1000 XP worth 413 XP (level 4, 1413 XP), with its summary counted and filled.
    void endRun() {
        save().xp = 1000.0f;
        save().money = 0;
        game.startRun();
        game.landPlayer();
        Player::PlayerMovement::Instance->contacts.kills = 40;
        Game::SpawnEnemies::Instance->SetDistTravelled(2500);
        Score::Instance->totalScore = 12345.0f;
        Player::PlayerMovement::Instance->KillPlayer("lava");
        game.runFrames(130);
        game.input.push(platform::InputFrame::touching({640.0f, 700.0f}));
        game.runFrames(2);
        for (int i = 0;
             i < 3000 && (LevelController::Instance->Counting() || LevelController::Instance->Filling());
             ++i) {
            game.runFrames(1);
        }
    }
    // Real seconds pass (the cards count real time, not game time).
    void wait(float seconds) { game.runFrames(static_cast<int>(seconds * 60.0f + 0.5f), 1.0f / 60.0f); }
    std::string stored() { return game.store->getString("save"); }
    // The music's volume as the game set it, and as its source plays it.
    float musicVolumeSet() { return song().volume; }
    float musicVolume() { return song().source.volume(); }
    Audio::Sound& song() {
        auto& sounds = Audio::AudioManager::Instance->sounds;
        return *std::find_if(sounds.begin(), sounds.end(),
                             [](const Audio::Sound& s) { return s.name == "Song"; });
    }

    // The service outlives the game: the advert behaviour lets go of it as the scene is torn down.
    HouseAdService house;
    testsupport::GameFixture game;
};

TEST(HouseAdverts, TheRewardedCardGrantsOneLevelOnlyWhenItsCountdownRunsOut) {
    const struct {
        float closeAfter; // < 0: never closed
        bool granted;
    } cases[] = {{-1.0f, true}, {14.0f, false}, {0.5f, false}};
    for (const auto& c : cases) {
        HouseGame run;
        run.endRun();
        ASSERT_FLOAT_EQ(run.save().xp, 1413.0f);
        const std::string before = run.stored();
        run.game.clickButton("Reward Button");
        ASSERT_TRUE(run.cardUp());
        EXPECT_FLOAT_EQ(run.game.engine->time().timeScale, 0.0f) << "the game stands still behind the card";
        // A click on the summary's lobby button behind the card does nothing.
        run.game.clickButton("Lobby Button");
        EXPECT_FALSE(Game::GameController::Instance->lobby);
        if (c.closeAfter >= 0.0f) {
            run.wait(c.closeAfter);
            EXPECT_TRUE(run.cardUp());
            EXPECT_EQ(run.stored(), before) << "nothing is saved while the card is up";
            run.game.clickButton("House Advert Close");
        } else {
            run.wait(14.5f);
            EXPECT_TRUE(run.cardUp()) << "fifteen seconds";
            EXPECT_EQ(run.stored(), before) << "nothing is saved while the card is up";
            run.wait(1.0f);
        }
        EXPECT_FALSE(run.cardUp());
        EXPECT_FLOAT_EQ(run.game.engine->time().timeScale, 1.0f);
        // One level: S(4) - 1413 + 1 = 142 XP, and m(5) twice.
        EXPECT_FLOAT_EQ(run.save().xp, c.granted ? 1555.0f : 1413.0f);
        EXPECT_EQ(run.save().money, c.granted ? 1294 + 2502 : 1294);
        EXPECT_FLOAT_EQ(SaveStore::Deserialize(run.stored()).xp, run.save().xp);
    }
}

TEST(HouseAdverts, TheFullScreenCardIsSkippableAfterFiveSecondsAndEndsByItselfAfterTen) {
    const struct {
        float firstClose;
        bool closedThere;
        float endsAfter;
    } cases[] = {{3.0f, false, 10.0f}, {5.5f, true, 5.5f}};
    for (const auto& c : cases) {
        HouseGame run;
        run.endRun();
        InitializeAds::Instance->ShowAd();
        run.game.runFrames(1);
        ASSERT_TRUE(run.cardUp());
        EXPECT_FLOAT_EQ(run.musicVolume(), run.musicVolumeSet() * Audio::AudioManager::kDimmedMusic);
        run.wait(c.firstClose);
        run.game.clickButton("House Advert Close");
        EXPECT_EQ(run.cardUp(), !c.closedThere) << c.firstClose;
        if (!c.closedThere) {
            run.wait(c.endsAfter - c.firstClose - 0.5f);
            EXPECT_TRUE(run.cardUp());
            run.wait(1.0f);
            EXPECT_FALSE(run.cardUp());
        }
        EXPECT_FLOAT_EQ(run.save().xp, 1413.0f) << "the full-screen card grants nothing";
        EXPECT_FLOAT_EQ(run.musicVolume(), run.musicVolumeSet()) << "the music comes back after the card";
        // Afterwards the game takes clicks again.
        run.game.clickButton("Start Button");
        EXPECT_TRUE(Game::GameController::Instance->playing);
    }
}

TEST(HouseAdverts, ASkipPressedJustBeforeItUnlocksTakesEffectAsItIsLetGo) {
    // A player who presses SKIP a moment before its five seconds are up and lets go after them has
    // made a click on a SKIP that reads as one: the card closes there and then. A whole click while
    // the skip is still counting closes nothing.
    HouseGame run;
    run.endRun();
    InitializeAds::Instance->ShowAd();
    run.game.runFrames(1);
    ASSERT_TRUE(run.cardUp());
    const platform::GameObject& skip = run.game.object("House Advert Close");
    const platform::ScreenRect rect = skip.getComponent<platform::UiRect>()->screenRect();
    const platform::Vec2 middle = rect.min + rect.size * 0.5f;
    run.wait(2.0f);
    run.game.clickButton("House Advert Close");
    EXPECT_TRUE(run.cardUp()) << "still counting";
    run.wait(2.8f);
    run.game.input.hold(middle, 24);
    run.game.runFrames(24, 1.0f / 60.0f);
    ASSERT_TRUE(run.cardUp()) << "held, not yet let go";
    run.game.input.idle();
    run.game.runFrames(2, 1.0f / 60.0f);
    EXPECT_FALSE(run.cardUp()) << "let go on SKIP after it unlocked";
}

TEST(HouseAdverts, AStartWhileTheSeventhSummaryCountsShowsTheCardAndTheRunBeginsOnlyAfterIt) {
    const struct {
        const char* name;
        float shownFor;
        bool skip; // else it ends by itself
    } cases[] = {{"skipped", 5.5f, true}, {"watched", 10.5f, false}};
    for (const auto& c : cases) {
        HouseGame run;
        for (int death = 1; death <= 7; ++death) {
            run.game.startRun();
            run.game.landPlayer();
            Player::PlayerMovement::Instance->contacts.kills = 5;
            Player::PlayerMovement::Instance->KillPlayer("lava");
            run.wait(0.5f);
            ASSERT_FALSE(run.cardUp()) << c.name << ", death " << death;
            run.game.clickButton("Start Button");
            EXPECT_EQ(Game::GameController::Instance->playing, death < 7) << c.name << ", death " << death;
        }
        run.game.runFrames(1);
        ASSERT_TRUE(run.cardUp()) << c.name;
        run.wait(c.shownFor - 1.0f);
        EXPECT_TRUE(run.cardUp()) << c.name;
        EXPECT_FALSE(Game::GameController::Instance->playing) << c.name << ": no run behind the card";
        run.wait(1.0f);
        if (c.skip) {
            run.game.clickButton("House Advert Close");
        }
        run.game.runFrames(2);
        EXPECT_FALSE(run.cardUp()) << c.name;
        EXPECT_TRUE(Game::GameController::Instance->playing) << c.name << ": the run begins after the card";
        EXPECT_FLOAT_EQ(run.game.engine->time().timeScale, 1.0f) << c.name;
    }
}

TEST(HouseAdverts, ClosingTheGameDuringACardKeepsTheSaveAsBeforeItPlusOnlyAGrantedReward) {
    const struct {
        bool rewarded;
        float shownFor;
        bool granted;
    } cases[] = {{true, 7.0f, false}, {true, 15.5f, true}, {false, 3.0f, false}, {false, 7.0f, false}};
    for (const auto& c : cases) {
        HouseGame run;
        run.endRun();
        const std::string before = run.stored();
        if (c.rewarded) {
            run.game.clickButton("Reward Button");
        } else {
            InitializeAds::Instance->ShowAd();
            run.game.runFrames(1);
        }
        ASSERT_TRUE(run.cardUp());
        run.wait(c.shownFor);
        // The window closes: the game is torn down, then what it saved must reach the disk.
        run.game.engine.reset();
        ASSERT_TRUE(run.game.store->flush());
        run.game.store.reset();
        platform::PreferencesStore reopened(run.game.data.path());
        const std::string kept = reopened.getString("save");
        if (!c.granted) {
            EXPECT_EQ(kept, before) << (c.rewarded ? "rewarded" : "full-screen") << " card after "
                                    << c.shownFor;
            continue;
        }
        const Game::PlayerSave saved = SaveStore::Deserialize(kept);
        EXPECT_FLOAT_EQ(saved.xp, 1555.0f);
        EXPECT_EQ(saved.money, 1294 + 2502);
    }
}

} // namespace
