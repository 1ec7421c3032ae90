// Every screen laid out at every window size of the layout check: buttons apart, text inside the
// window, the readout's corner clear. Screens register themselves (see LayoutCheck.h); the lobby,
// the run and the run summary are registered here.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "game/GameController.h"
#include "player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

namespace {

using testsupport::GameFixture;
using testsupport::LayoutScreen;
using testsupport::LayoutSize;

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

class ScreenLayoutTest : public ::testing::TestWithParam<std::tuple<LayoutScreen, LayoutSize>> {};

TEST_P(ScreenLayoutTest, ButtonsApartTextInsideReadoutCornerClear) {
    const auto& [screen, size] = GetParam();
    GameFixture game;
    game.renderSystem.setScreenSize(size.pixels);
    game.runFrames(1);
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
    EXPECT_TRUE(report.empty()) << screen.name << " at " << size.name << ":" << report;
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<LayoutScreen, LayoutSize>>& info) {
    std::string name = std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenLayoutTest,
                         ::testing::Combine(::testing::ValuesIn(testsupport::layoutScreens()),
                                            ::testing::ValuesIn(testsupport::kLayoutSizes)),
                         caseName);

} // namespace
