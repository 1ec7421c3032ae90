// The run's HUD at every window size of the layout check, with the longest texts it can show: score,
// best line, combo, health icon and bar, the hint of a refused press and the auto-bounce control
// never overlap and stay in the safe area; at death the record labels take the bar's corner and
// keep clear of the score in the same way.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using testsupport::GameFixture;
using testsupport::LayoutSize;

// The score is capped at 1e11, held as 99999997952; a combo of 99 is beyond any bought maximum.
const platform::Words kLongestScore{"SCORE: {0}", {platform::Words::decimal("99999997952")}};
const platform::Words kLongestBest{"BEST: {0}", {platform::Words::decimal("99999997952")}};
const platform::Words kLongestCombo{"x{0}", {platform::Words::number(99)}};
const platform::Words kLongestRecord = kLongestBest;

class HudLayoutTest : public ::testing::TestWithParam<LayoutSize> {
protected:
    HudLayoutTest() {
        game.renderSystem.setScreenSize(GetParam().pixels);
        game.runFrames(1);
        game.passFirstStart();
        // The auto-bounce control only shows once it is bought.
        SaveManager::Instance->state.autoUpgrade = 1;
        game.clickButton("Start Button");
        game.landPlayer();
    }

    void setText(const char* name, const platform::Words& text) {
        platform::GameObject* o = game.engine->scene().find(name);
        ASSERT_NE(o, nullptr) << name;
        o->getComponent<platform::TextLabel>()->setText(text);
    }

    std::string problemsAmong(std::initializer_list<const char*> names) {
        std::vector<const platform::GameObject*> elements;
        for (const char* name : names) {
            elements.push_back(game.engine->scene().find(name));
        }
        std::string report;
        for (const std::string& problem : testsupport::crowdingProblems(game.renderSystem, elements)) {
            report += "\n  " + problem;
        }
        for (const std::string& problem : testsupport::layoutProblems(game.renderSystem)) {
            report += "\n  " + problem;
        }
        return report;
    }

    GameFixture game;
};

TEST_P(HudLayoutTest, RunHudKeepsApartInTheSafeArea) {
    setText("Score Text", kLongestScore);
    setText("Best Text", kLongestBest);
    setText("Combo Text", kLongestCombo);
    game.runFrames(60);
    ASSERT_NE(game.engine->scene().find("Auto Button"), nullptr);
    ASSERT_TRUE(game.engine->scene().find("Health Hint")->activeInHierarchy());
    EXPECT_EQ(problemsAmong({"Score Text", "Best Text", "Combo Text", "Health Icon", "Health Frame",
                             "Health Hint", "Auto Button"}),
              "")
        << "at " << GetParam().name;
}

TEST_P(HudLayoutTest, RecordAtDeathKeepsClearOfTheScore) {
    Player::PlayerMovement::Instance->KillPlayer("spike");
    game.runFrames(60);
    setText("Score Text", kLongestScore);
    setText("Best Text", kLongestBest);
    setText("Combo Text", kLongestCombo);
    setText("High Score Text", kLongestRecord);
    game.engine->scene().find("New Score")->setActive(true);
    game.runFrames(2);
    EXPECT_EQ(problemsAmong({"Score Text", "Best Text", "Combo Text", "High Score Text", "New Score"}), "")
        << "at " << GetParam().name;
}

std::string sizeName(const ::testing::TestParamInfo<LayoutSize>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            c = '_';
        }
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(EverySize, HudLayoutTest, ::testing::ValuesIn(testsupport::kLayoutSizes), sizeName);

} // namespace
