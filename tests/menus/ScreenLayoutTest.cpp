// Every screen laid out at every window size of the layout check, with text as designed and large:
// buttons apart, text inside the window and its button's margin, no text covered, neighbours at one
// size, the readout's corner clear, and no button on the ground strip unless a card or panel holds it.
// Screens register themselves (see LayoutCheck.h); the lobby, the run and the run summary are registered
// here.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "game/GameController.h"
#include "menus/OptionsManager.h"
#include "player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

namespace {

using testsupport::GameFixture;
using testsupport::LayoutScreen;
using testsupport::LayoutSize;
using testsupport::LayoutTextSize;
using Case = std::tuple<LayoutScreen, LayoutSize, LayoutTextSize>;

const bool lobbyRegistered = testsupport::registerLayoutScreen("lobby", [](GameFixture&) {});
const bool runRegistered = testsupport::registerLayoutScreen("run", [](GameFixture& game) {
    game.clickButton("Start Button");
    game.landPlayer();
});
const bool summaryRegistered = testsupport::registerLayoutScreen("run summary", [](GameFixture& game) {
    game.clickButton("Start Button");
    game.landPlayer();
    Player::PlayerMovement::Instance->KillPlayer("spike");
});

// The text size as the accessibility screen would set it.
void chooseTextSize(Game::TextSize size) {
    Menus::OptionsManager::Instance->options.textSize = size;
    Menus::OptionsManager::Instance->Apply();
}

class ScreenLayoutTest : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenLayoutTest, ButtonsApartTextInsideReadoutCornerClearGroundFree) {
    const auto& [screen, size, text] = GetParam();
    GameFixture game;
    game.renderSystem.setScreenSize(size.pixels);
    game.runFrames(1);
    chooseTextSize(text.size);
    if (!screen.fromNewSave) {
        game.passFirstStart();
    }
    screen.open(game);
    // Long enough for panels to ease in and counters to settle.
    game.runFrames(60);
    std::string report;
    for (const std::string& problem : testsupport::layoutProblems(game.renderSystem)) {
        report += "\n  " + problem;
    }
    for (const std::string& problem : testsupport::groundStripProblems(game)) {
        report += "\n  " + problem;
    }
    EXPECT_TRUE(report.empty()) << screen.name << " at " << size.name << ", " << text.name << ":" << report;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::get<0>(info.param).name + "_" + std::get<1>(info.param).name + "_" +
                       std::get<2>(info.param).name;
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(testsupport::layoutScreens()),
                                            ::testing::ValuesIn(testsupport::kLayoutSizes),
                                            ::testing::ValuesIn(testsupport::kLayoutTextSizes)),
                         caseName);

} // namespace
