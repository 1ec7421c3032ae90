// The house advert's card in the layout check at every window size, over the run summary; and every
// text of every card, whichever message it carries, inside the card, its caption inside its button.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "ads/HouseAdService.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::GameFixture;

class Watcher : public platform::AdShowListener {
public:
    void OnShowStart(const std::string&) override {}
    void OnShowClick(const std::string&) override {}
    void OnShowFailure(const std::string&, platform::AdShowError, const std::string&) override {}
    void OnShowComplete(const std::string&, platform::AdCompletionState) override {}
};

// Both cards: the full-screen one while it cannot be skipped yet, and the rewarded one.
void openCard(GameFixture& game, const std::string& placement) {
    static HouseAdService house;
    static Watcher watcher;
    house.forget(&watcher);
    game.engine->services().provide(&house);
    game.clickButton("Start Button");
    game.landPlayer();
    Player::PlayerMovement::Instance->KillPlayer("spike");
    house.show(placement, &watcher);
    game.runFrames(3);
}

const bool videoRegistered =
    testsupport::registerLayoutScreen("house advert", [](GameFixture& game) { openCard(game, "video"); });
const bool rewardedRegistered = testsupport::registerLayoutScreen(
    "house rewarded advert", [](GameFixture& game) { openCard(game, "rewardedVideo"); });

// Each text of the card object lies on it; texts on a button lie on that button too.
void expectTextsOn(GameFixture& game, const platform::GameObject& card, const std::string& where) {
    const platform::ScreenRect cardRect = card.getComponent<platform::UiRect>()->screenRect();
    for (std::size_t i = 0; i < card.childCount(); ++i) {
        const platform::GameObject& child = card.child(i);
        const platform::ScreenRect own = child.getComponent<platform::UiRect>()->screenRect();
        const platform::GameObject* first = child.childCount() > 0 ? &child.child(0) : nullptr;
        for (const platform::GameObject* o : {&child, first}) {
            const auto* label = o != nullptr ? o->getComponent<platform::TextLabel>() : nullptr;
            if (label == nullptr || label->text().empty()) {
                continue;
            }
            const platform::ScreenRect text = testsupport::textBox(*label, game.renderSystem);
            EXPECT_TRUE(testsupport::contains(cardRect, text))
                << "\"" << label->text() << "\" runs off the card " << where;
            if (o != &child) {
                EXPECT_TRUE(testsupport::contains(own, text))
                    << "\"" << label->text() << "\" runs off its button " << where;
            }
        }
    }
}

class HouseCardTexts : public ::testing::TestWithParam<testsupport::LayoutSize> {};

TEST_P(HouseCardTexts, EveryMessageOfBothCardsStaysOnTheCard) {
    const testsupport::LayoutSize& size = GetParam();
    HouseAdService house;
    Watcher watcher;
    GameFixture game;
    game.engine->services().provide(&house);
    game.renderSystem.setScreenSize(size.pixels);
    game.runFrames(1);
    game.passFirstStart();
    const platform::GameObject& card = *game.engine->scene().find("House Advert Card");
    // The full-screen card takes its messages in turn; each show ends by running its countdown out.
    for (int show = 0; show < 6; ++show) {
        const std::string placement = show == 5 ? "rewardedVideo" : "video";
        house.show(placement, &watcher);
        game.runFrames(2);
        ASSERT_TRUE(card.activeInHierarchy());
        expectTextsOn(game, card, placement + " #" + std::to_string(show) + " at " + size.name);
        // Skippable now: the caption changes, and must fit as well.
        house.advance(6.0f);
        game.runFrames(1);
        expectTextsOn(game, card, placement + " #" + std::to_string(show) + " at " + size.name);
        house.advance(20.0f);
        game.runFrames(2);
    }
    house.forget(&watcher);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HouseCardTexts, ::testing::ValuesIn(testsupport::kLayoutSizes));

} // namespace
