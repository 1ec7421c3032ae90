// The shop's paging on a strip of test pages in the game scene: the page limits -1 and 2, the
// hint that goes on the first look left, the glide to each page (settled within 0.4 s) and the reset
// when reopened.

#include "menus/ScrollButtons.h"
#include "GameFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::GameFixture;

// The pointers are borrowed from the scene of the GameFixture that built them, so a Strip must not
// be used after that fixture is gone.
struct Strip {
    platform::GameObject* root;
    platform::GameObject* hint;
    Menus::ScrollButtons* paging;
    std::vector<int> pagesShown;
};

// Starts the strip at x = 30 rather than 0, so that targets measured from zero instead of from the
// starting offset show up as failures. The hint and the step are set before the object wakes, and
// one frame runs so that the first-frame work is over before a test moves the pages.
Strip buildStrip(GameFixture& game) {
    platform::Scene& scene = game.engine->scene();
    platform::GameObject& root = scene.createObject("Test Strip");
    root.addComponent<platform::UiRect>(platform::anchors::kCenter, platform::Vec2{30.0f, 0.0f},
                                        platform::Vec2{600.0f, 300.0f});
    platform::GameObject& hint = scene.createObject("Test Hint", &root);
    auto& paging = root.addComponent<Menus::ScrollButtons>();
    paging.newText = hint.handle();
    paging.step = 600.0f;
    scene.awaken(root);
    game.runFrames(1);
    return {&root, &hint, &paging, {}};
}

float offsetX(const Strip& strip) {
    return strip.root->getComponent<platform::UiRect>()->offset().x;
}

// The moves go to MoveShop in order; index and hintShown describe the state after the last one.
// The logged list holds the page after each accepted move, so a move refused at a limit adds no
// entry.
struct PagingCase {
    const char* name;
    std::vector<int> moves;
    int index;
    bool hintShown;
    std::vector<std::string> logged;
};

class Paging : public ::testing::TestWithParam<PagingCase> {};

TEST_P(Paging, PagesStopAtTheirEndsAndTheStripGlidesThere) {
    const PagingCase& c = GetParam();
    GameFixture game;
    game.passFirstStart();
    Strip strip = buildStrip(game);
    std::vector<std::string> logged;
    // Attached only after the strip is built, so lines logged during setup stay out of the
    // comparison.
    platform::LogListener listener([&logged](std::string_view line) { logged.emplace_back(line); });
    for (int move : c.moves) {
        strip.paging->MoveShop(move);
    }
    EXPECT_EQ(strip.paging->index, c.index);
    EXPECT_EQ(strip.hint->activeSelf(), c.hintShown);
    EXPECT_EQ(logged, c.logged);
    // One page is one step to the left of the page before it, from where the strip started.
    const float target = 30.0f - 600.0f * static_cast<float>(c.index);
    // Page 2 gives 30 - 1200 = -1170 and page -1 gives 630. The target is already final before
    // another frame runs; only the offset takes time to follow.
    EXPECT_FLOAT_EQ(strip.paging->desiredPos.x, target);
    game.runFrames(240);
    EXPECT_NEAR(offsetX(strip), target, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, Paging,
    ::testing::Values(PagingCase{"LeftOnceHidesTheHint", {-1}, -1, false, {"-1"}},
                      PagingCase{"LeftTwiceStaysOnTheFirstPage", {-1, -1}, -1, false, {"-1"}},
                      PagingCase{"RightTwiceReachesTheLast", {1, 1}, 2, true, {"1", "2"}},
                      PagingCase{"RightPastTheLastDoesNothing", {1, 1, 1, 1}, 2, true, {"1", "2"}},
                      PagingCase{"AcrossEveryPage", {-1, 1, 1, 1}, 2, false, {"-1", "0", "1", "2"}},
                      PagingCase{"NoDirectionStaysButIsLogged", {0}, 0, true, {"0"}},
                      PagingCase{"BackAndForth", {1, -1, -1, 1}, 0, false, {"1", "0", "-1", "0"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The glide eases out and has settled on the page within 0.4 s, a second press mid-way included.
TEST(Paging, TheGlideSettlesWithinFourTenthsOfASecond) {
    GameFixture game;
    game.passFirstStart();
    Strip strip = buildStrip(game);
    strip.paging->MoveShop(1);
    game.runFrames(6); // 0.05 s
    const float early = offsetX(strip);
    EXPECT_LT(early, 30.0f) << "the strip has not begun to move";
    EXPECT_GT(early, 30.0f - 600.0f) << "the strip jumped to the page";
    game.runFrames(12); // 0.15 s: more than half way, slowing down
    const float half = offsetX(strip);
    EXPECT_LT(half, 30.0f - 300.0f);
    EXPECT_GT(30.0f - early, (early - half) / 2.0f) << "the glide does not ease out";
    game.runFrames(30); // 0.4 s
    EXPECT_NEAR(offsetX(strip), 30.0f - 600.0f, 0.5f);
    strip.paging->MoveShop(1);
    game.runFrames(24);
    strip.paging->MoveShop(-1);
    game.runFrames(48);
    EXPECT_NEAR(offsetX(strip), 30.0f - 600.0f, 0.5f);
}

TEST(Paging, ReopeningStartsAgainOnTheFirstPageButTheHintStaysGone) {
    GameFixture game;
    game.passFirstStart();
    Strip strip = buildStrip(game);
    strip.paging->MoveShop(-1);
    strip.paging->MoveShop(1);
    strip.paging->MoveShop(1);
    game.runFrames(30);
    // No frame runs between the reopening and the checks, so the reset has to happen within
    // setActive. Before it the strip is on page 1, heading for 30 - 600 = -570.
    strip.root->setActive(false);
    strip.root->setActive(true);
    EXPECT_EQ(strip.paging->index, 0);
    EXPECT_FLOAT_EQ(offsetX(strip), 30.0f);
    EXPECT_FLOAT_EQ(strip.paging->desiredPos.x, 30.0f);
    EXPECT_FALSE(strip.hint->activeSelf());
}

} // namespace
