// What a run leaves on screen, on the whole game in the world whose circle-boss arena opens at the
// start: a run that sets a record flies into the arena and ends while the boss talks. Leaving it for
// the lobby, by a death and LOBBY or by the pause screen's QUIT TO LOBBY, takes every piece of it
// away, under the lobby and under each screen the lobby opens; the summary keeps the score and the
// record, bright over the dimmed world, but not the fight; and the next run starts without the
// last one's record, bar or lines.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "bosses/BossController.h"
#include "bosses/BossGates.h"
#include "entities/SpawnEnemies.h"
#include "menus/PauseMenu.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "progression/Score.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testsupport::GameFixture;

// Every piece the run puts on screen besides the health row (which the death takes away itself).
const std::vector<std::string> kRunPieces = {"Score Text", "Combo Text",    "Best Text", "High Score Text",
                                             "New Score",  "Speech Bubble", "Speech",    "Boss Health"};
// What the boss's fight adds to the run's screen.
const std::vector<std::string> kFightPieces = {"Speech Bubble", "Speech", "Boss Health"};

// A graphic the renderer draws now: registered with the interface, not faded out, and of some size
// on screen (a label by the text it draws).
const platform::Graphic* drawnGraphic(const GameFixture& game, const std::string& name) {
    const platform::RenderSystem& system = game.renderSystem;
    for (const platform::DrawItem& item : system.interfaceItems()) {
        const auto* graphic = static_cast<const platform::Graphic*>(item.item);
        if (graphic->gameObject().name() != name || graphic->drawColor().a <= 0.0f) {
            continue;
        }
        const platform::ScreenRect shown =
            item.kind == platform::DrawKind::Text
                ? testsupport::textBox(*static_cast<const platform::TextLabel*>(graphic), system)
                : graphic->gameObject().getComponent<platform::UiRect>()->screenRect(system.screenSize(),
                                                                                     system.uiScale());
        if (shown.size.x > 0.0f && shown.size.y > 0.0f) {
            return graphic;
        }
    }
    return nullptr;
}

// The names among these that are drawn, in one line for a message.
std::string drawnAmong(const GameFixture& game, const std::vector<std::string>& names) {
    std::string drawn;
    for (const std::string& name : names) {
        if (drawnGraphic(game, name) != nullptr) {
            drawn += (drawn.empty() ? "" : ", ") + name;
        }
    }
    return drawn;
}

const platform::TextLabel& bossLine() {
    return *BossController::Instance->bossGates[0]->bosstext;
}

// Flies the player of a run into the circle boss's arena and waits until the boss's first line is
// on screen.
void flyIntoTheIntro(GameFixture& game) {
    game.landPlayer();
    // The first row of entities stands in the arena, and a spike there would end the run early.
    platform::Scene& scene = game.engine->scene();
    for (platform::ObjectHandle h : Game::SpawnEnemies::Instance->entities) {
        if (platform::GameObject* e = scene.get(h)) {
            scene.destroy(*e);
        }
    }
    Player::PlayerMovement& player = *Player::PlayerMovement::Instance;
    player.gameObject().setPosition(BossController::Instance->bossGates[0]->gameObject().position());
    player.rig.rb->setVelocity({0.0f, 0.0f});
    for (int i = 0; i < 600 && bossLine().text().empty(); ++i) {
        game.runFrames(1);
    }
    ASSERT_FALSE(bossLine().text().empty()) << "the boss never spoke";
    // The bubble eases in.
    game.runFrames(40);
    ASSERT_EQ(
        drawnAmong(game, {"Score Text", "Combo Text", "Best Text", "Speech Bubble", "Speech", "Boss Health"}),
        "Score Text, Combo Text, Best Text, Speech Bubble, Speech, Boss Health")
        << "the run's pieces are not all on screen in the intro";
}

// From a new save, a run into the boss's intro that has scored a record of 5000.
void intoTheBossIntro(GameFixture& game) {
    game.passFirstStart();
    game.clickButton("Start Button");
    flyIntoTheIntro(game);
    Score::Instance->AddScore(5000.0f);
}

struct WayOut {
    const char* name;
    std::function<void(GameFixture&)> leave;
};

// Test names print the way out, not its bytes.
void PrintTo(const WayOut& way, std::ostream* out) {
    *out << way.name;
}

const WayOut kWaysOut[] = {
    {"DeathThenLobby",
     [](GameFixture& game) {
         Player::PlayerMovement::Instance->KillPlayer("spike");
         // The summary's card pops in first.
         game.runFrames(60);
         game.clickButton("Lobby Button");
     }},
    {"QuitToLobby",
     [](GameFixture& game) {
         Menus::PauseMenu::Instance->Pause();
         game.runFrames(2);
         game.clickButton("Quit To Lobby Button");
     }},
};

// The lobby itself (no entry) and every screen it opens.
const char* const kLobbyScreens[] = {
    "", "Shop Button", "Customize Button", "Stats Button", "Settings Button", "About Button"};

class LeavingARun : public ::testing::TestWithParam<std::tuple<WayOut, const char*>> {
protected:
    GameFixture game{1, testsupport::testDataDir() / "arena_mouth.txt"};
};

TEST_P(LeavingARun, TakesEveryPieceOfTheRunOffTheScreen) {
    const auto& [way, entry] = GetParam();
    intoTheBossIntro(game);
    way.leave(game);
    ASSERT_TRUE(game.shown("Lobby"));
    if (*entry != '\0') {
        game.clickButton(entry);
    }
    // Right away, and once the boss has said its second line to nobody.
    game.runFrames(2);
    EXPECT_EQ(drawnAmong(game, kRunPieces), "");
    game.runFrames(360);
    EXPECT_EQ(drawnAmong(game, kRunPieces), "");
}

std::string leavingName(const ::testing::TestParamInfo<std::tuple<WayOut, const char*>>& info) {
    std::string screen = std::get<1>(info.param);
    screen = screen.empty() ? "Lobby" : screen.substr(0, screen.find(' '));
    return std::string(std::get<0>(info.param).name) + "_" + screen;
}

INSTANTIATE_TEST_SUITE_P(EveryWayAndScreen, LeavingARun,
                         ::testing::Combine(::testing::ValuesIn(kWaysOut),
                                            ::testing::ValuesIn(kLobbyScreens)),
                         leavingName);

class RunLayerTest : public ::testing::Test {
protected:
    GameFixture game{1, testsupport::testDataDir() / "arena_mouth.txt"};
};

TEST_F(RunLayerTest, TheSummaryKeepsTheScoreAndRecordOverTheDimmedWorldButNotTheFight) {
    intoTheBossIntro(game);
    const std::string firstLine = bossLine().text();
    Player::PlayerMovement::Instance->KillPlayer("spike");
    // The boss goes on with its intro behind the summary.
    for (int i = 0; i < 600 && bossLine().text() == firstLine; ++i) {
        game.runFrames(1);
    }
    ASSERT_NE(bossLine().text(), firstLine) << "the boss never said its second line";
    game.runFrames(40);
    ASSERT_TRUE(game.shown("Run Summary"));
    EXPECT_EQ(drawnAmong(game, kFightPieces), "");
    const platform::Graphic* overlay = drawnGraphic(game, "Overlay");
    ASSERT_NE(overlay, nullptr);
    for (const char* name : {"Score Text", "Combo Text", "High Score Text", "New Score"}) {
        const platform::Graphic* piece = drawnGraphic(game, name);
        ASSERT_NE(piece, nullptr) << name << " is not on the summary";
        EXPECT_GT(piece->sortOrder(), overlay->sortOrder()) << name << " is dimmed with the world";
    }
}

TEST_F(RunLayerTest, TheNextRunStartsWithNothingOfTheLastOne) {
    intoTheBossIntro(game);
    Player::PlayerMovement::Instance->KillPlayer("spike");
    game.runFrames(60);
    ASSERT_NE(drawnGraphic(game, "New Score"), nullptr) << "the record of 5000 is not marked";

    game.clickButton("Start Button");
    EXPECT_EQ(drawnAmong(game, {"High Score Text", "New Score", "Speech Bubble", "Speech", "Boss Health"}),
              "");
    EXPECT_NE(drawnGraphic(game, "Score Text"), nullptr);

    // A new boss brings its own bar and lines; a run that ends below the record shows the record
    // without the marker.
    flyIntoTheIntro(game);
    Player::PlayerMovement::Instance->KillPlayer("spike");
    game.runFrames(60);
    EXPECT_NE(drawnGraphic(game, "High Score Text"), nullptr);
    EXPECT_EQ(drawnGraphic(game, "New Score"), nullptr);
}

} // namespace
