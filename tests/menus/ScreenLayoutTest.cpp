// Every screen laid out at every window size of the layout check, with text as designed and large, in
// every language: buttons apart, text inside the window and its button's margin, no text covered, no
// translation wider than the room its English fits, neighbours at one size, the readout's corner
// clear, no button on the ground strip unless a card, a panel or its screen's veil holds it, and every
// message one the catalogues list. Screens register themselves (see LayoutCheck.h); the lobby, the run
// and the run summary are registered here.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "game/GameController.h"
#include "menus/OptionsManager.h"
#include "platform/text/Language.h"
#include "player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <cctype>
#include <tuple>

namespace {

using testsupport::GameFixture;
using testsupport::LayoutScreen;
using testsupport::LayoutSize;
using testsupport::LayoutTextSize;
using Case = std::tuple<LayoutScreen, LayoutSize, LayoutTextSize, platform::Language>;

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

// The text size and the language as the settings would set them, kept for a game started again.
void chooseTextSizeAndLanguage(Game::TextSize size, const platform::Language& language) {
    Menus::OptionsManager& manager = *Menus::OptionsManager::Instance;
    manager.options.textSize = size;
    manager.options.language.code = std::string(language.code);
    manager.Apply();
    manager.Save();
}

class ScreenLayoutTest : public ::testing::TestWithParam<Case> {
protected:
    // The next test starts in the system's language, whatever this one showed.
    ~ScreenLayoutTest() override { platform::chooseLanguage(""); }
};

TEST_P(ScreenLayoutTest, ButtonsApartTextInsideReadoutCornerClear) {
    const auto& [screen, size, text, language] = GetParam();
    GameFixture game;
    game.renderSystem.setScreenSize(size.pixels);
    game.runFrames(1);
    chooseTextSizeAndLanguage(text.size, language);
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
    for (const std::string& problem : testsupport::unlistedMessages(game.renderSystem)) {
        report += "\n  " + problem;
    }
    EXPECT_TRUE(report.empty()) << screen.name << " at " << size.name << ", " << text.name << ", in "
                                << language.name << ":" << report;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    std::string name = std::get<0>(info.param).name + "_" + std::get<1>(info.param).name + "_" +
                       std::get<2>(info.param).name + "_" + std::string(std::get<3>(info.param).code);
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
                                            ::testing::ValuesIn(testsupport::kLayoutTextSizes),
                                            ::testing::ValuesIn(platform::languages().begin(),
                                                                platform::languages().end())),
                         caseName);

} // namespace
