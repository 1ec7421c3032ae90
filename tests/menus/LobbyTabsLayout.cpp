// The shop and the customisation screen in the layout check: as they open, the shop on each of its
// pages and with an item chosen and a refused purchase, when the description and the notice both
// show. And the shop's paging at every size: each item is on one page, and there its tile lies
// inside the window with its texts inside the tile.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "shop/ShopPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

using testsupport::GameFixture;

// Long enough for the strip to come to rest on its page.
constexpr int kGlideFrames = 240;

// All presses are made first and the glide is waited for once, at the end. With 0 presses it only
// lets the frames run, which the paging test relies on when the shop is already on its first page.
void page(GameFixture& game, const char* arrow, int presses) {
    for (int i = 0; i < presses; ++i) {
        game.clickButton(arrow);
    }
    game.runFrames(kGlideFrames);
}

// The constant exists for its initialiser: it runs the registration while the program starts,
// before any test does. The same holds for the other screens below.
const bool shopRegistered =
    testsupport::registerLayoutScreen("shop", [](GameFixture& game) { game.clickButton("Shop Button"); });
// The shop opens on page 0, since one press to the right gives page 1 in the window-turning test
// below. One press to the left therefore shows the page before the opening one.
const bool newItemsRegistered = testsupport::registerLayoutScreen("shop new items", [](GameFixture& game) {
    game.clickButton("Shop Button");
    page(game, "Page Left", 1);
});
const bool powersRegistered = testsupport::registerLayoutScreen("shop powers", [](GameFixture& game) {
    game.clickButton("Shop Button");
    page(game, "Page Right", 1);
});
const bool lastPageRegistered = testsupport::registerLayoutScreen("shop last page", [](GameFixture& game) {
    game.clickButton("Shop Button");
    page(game, "Page Right", 2);
});
// The order matters: the page is turned so that the item's tile is in view, the tile is clicked to
// choose it, and only then does Buy have something to refuse.
const bool shopRefusalRegistered = testsupport::registerLayoutScreen("shop refusal", [](GameFixture& game) {
    game.clickButton("Shop Button");
    page(game, "Page Left", 1);
    game.clickButton("explosion");
    game.clickButton("Buy");
});
const bool customizeRegistered = testsupport::registerLayoutScreen(
    "customize", [](GameFixture& game) { game.clickButton("Customize Button"); });

class ShopPagingAtEverySize : public ::testing::TestWithParam<testsupport::LayoutSize> {};

// Walks the pages from first to last with the arrows, as a player would, and records the page of
// each tile that is active. Being seen twice fails inside the loop, and never being seen shows up
// in the final count.
TEST_P(ShopPagingAtEverySize, EveryItemShowsWholeOnItsOwnPage) {
    const testsupport::LayoutSize& size = GetParam();
    GameFixture game;
    game.renderSystem.setScreenSize(size.pixels);
    game.runFrames(1);
    game.passFirstStart();
    game.clickButton("Shop Button");
    game.runFrames(kGlideFrames);
    platform::Scene& scene = game.engine->scene();
    const ShopPages& pages = *scene.find("Items")->getComponent<ShopPages>();
    const platform::ScreenRect window{{}, size.pixels};
    // From the shop's first page to its last with the arrows, noting where each item showed.
    std::map<std::string, int> shownOn;
    // The first page need not be 0, so the number of presses is a difference: on page 0 with a
    // first page of -1 it is 0 - (-1) = 1.
    page(game, "Page Left", pages.page() - pages.firstPage);
    // The loop has no end condition of its own: it stops when the right arrow can no longer be
    // pressed. The assertion demands that each press moves on by exactly one page, so an arrow
    // that did nothing ends the test instead of looping forever.
    for (int p = pages.firstPage;; ++p) {
        ASSERT_EQ(pages.page(), p);
        for (platform::ObjectHandle handle : pages.buttons) {
            const platform::GameObject& tile = *scene.get(handle);
            // The list holds the tiles of every page; the inactive ones belong to a page other
            // than the current one.
            if (!tile.activeInHierarchy()) {
                continue;
            }
            EXPECT_EQ(shownOn.count(tile.name()), 0u) << tile.name() << " shows on two pages";
            // Stored after the check above, so a tile seen again fails there first and the walk
            // still goes on to the other tiles.
            shownOn[tile.name()] = p;
            const platform::ScreenRect rect = tile.getComponent<platform::UiRect>()->screenRect();
            EXPECT_TRUE(testsupport::contains(window, rect)) << tile.name() << " on page " << p;
            for (std::size_t i = 0; i < tile.childCount(); ++i) {
                if (const auto* label = tile.child(i).getComponent<platform::TextLabel>()) {
                    // The measured box of the text is compared, not the label's own rectangle,
                    // because text can run past that rectangle.
                    EXPECT_TRUE(testsupport::contains(rect, testsupport::textBox(*label, game.renderSystem)))
                        << "\"" << label->text() << "\" runs out of " << tile.name();
                }
            }
        }
        const platform::GameObject& right = *scene.find("Page Right");
        if (!right.getComponent<platform::Button>()->interactable()) {
            break;
        }
        page(game, "Page Right", 1);
    }
    // The arrow must give out on the last page and not before it; otherwise the items beyond would
    // be unreachable.
    EXPECT_EQ(pages.page(), pages.lastPage());
    // The map is keyed by name, so its size is the number of different tiles seen. Together with
    // the check for repeats, equality means each item showed on exactly one page.
    EXPECT_EQ(shownOn.size(), pages.buttons.size()) << "items never shown at " << size.name;
}

TEST(ShopPaging, TurningTheWindowKeepsThePageInView) {
    GameFixture game;
    game.renderSystem.setScreenSize({1280.0f, 720.0f});
    game.runFrames(1);
    game.passFirstStart();
    game.clickButton("Shop Button");
    page(game, "Page Right", 1);
    // The window goes from wide to tall while page 1 is open. Nothing is pressed afterwards, so
    // the shop has to lay its pages out again and keep its place unaided.
    game.renderSystem.setScreenSize({720.0f, 1280.0f});
    game.runFrames(2);
    platform::Scene& scene = game.engine->scene();
    EXPECT_EQ(scene.find("Items")->getComponent<ShopPages>()->page(), 1);
    const platform::ScreenRect window{{}, {720.0f, 1280.0f}};
    for (const char* item : {"missile", "split", "bmissile", "autoBounce"}) {
        const platform::GameObject& tile = *scene.find(item);
        EXPECT_TRUE(tile.activeInHierarchy()) << item;
        EXPECT_TRUE(testsupport::contains(window, tile.getComponent<platform::UiRect>()->screenRect()))
            << item;
    }
    // A tile from another page has to stay hidden, or the checks above would also pass with every
    // page showing at once.
    EXPECT_FALSE(scene.find("juice")->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShopPagingAtEverySize, ::testing::ValuesIn(testsupport::kLayoutSizes),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), 'x', '_');
                             return name;
                         });

} // namespace
