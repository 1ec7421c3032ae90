// The shop and customisation screens in the whole game scene, driven by pointer presses on the
// buttons' screen rectangles, as a player's finger would.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "audio/AudioManager.h"
#include "menus/OptionsManager.h"
#include "menus/ScrollButtons.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "run/EffectsContext.h"
#include "save/SaveManager.h"
#include "save/SaveReader.h"
#include "shop/CustomizeTab.h"
#include "shop/ShopPages.h"
#include "shop/UpgradeTab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Game::PlayerSave;
using platform::GameObject;

// In the shop this marks an item sold to its top level. In customisation it covers both a locked
// tile and an open one that is not chosen, so the tint alone does not tell whether a tile is
// locked.
const platform::Color kFaded{0.3f, 0.3f, 0.3f, 1.0f};
const platform::Color kSelected{0.95f, 0.95f, 0.95f, 1.0f};

// The game scene with the shop's and customisation's buttons at hand. Only one may live at a time:
// the save holder of a game outlives its scene and is shared by a second one.
class ShopSession {
public:
    // The first-start step has to be passed before the lobby's buttons can be pressed, and one
    // frame is run so the tests begin with a scene that has been updated.
    ShopSession() {
        game.passFirstStart();
        game.runFrames(1);
    }

    platform::Scene& scene() { return game.engine->scene(); }
    // This is the live record. A test that writes to it changes the game at once, but the store
    // keeps its old text until the game saves.
    PlayerSave& save() { return SaveManager::Instance->state; }
    // The record as the store holds it now.
    PlayerSave stored() { return Game::SaveReader::read(game.store->getString("save")).record; }

    GameObject& object(const std::string& name) {
        GameObject* o = scene().find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }

    // A press and release in the middle of the object's rectangle.
    void click(const GameObject& o) {
        // The rectangle is read at the moment of the press, so a moving target has to come to rest
        // first. The press is scripted as 2 held and 2 idle, and the 4 frames run here play it
        // through; effects it starts have therefore already aged a little when click returns.
        const platform::ScreenRect rect = o.getComponent<platform::UiRect>()->screenRect();
        game.input.hold(rect.min + rect.size * 0.5f, 2);
        game.input.idle(2);
        game.runFrames(4);
    }

    void openShop() { click(object("Shop Button")); }
    void openCustomize() { click(object("Customize Button")); }

    // Shop items are looked up under the strip, so the name of an item cannot pick up an object
    // elsewhere in the scene.
    GameObject& shopButton(const std::string& name) { return *object("Items").findChild(name); }
    std::string priceText(const std::string& name) {
        return shopButton(name).child(0).getComponent<platform::TextLabel>()->text();
    }
    // Counts the pips whose fill, their first child, is switched on. The search starts at child 2
    // because the price label and another child come first. An item without pips gives 0.
    int filledPips(const std::string& name) {
        GameObject& b = shopButton(name);
        int filled = 0;
        for (std::size_t i = 2; i < b.childCount(); ++i) {
            if (b.child(i).childCount() > 0 && b.child(i).child(0).activeSelf()) {
                ++filled;
            }
        }
        return filled;
    }
    int pipCount(const std::string& name) {
        GameObject& b = shopButton(name);
        int pips = 0;
        for (std::size_t i = 2; i < b.childCount(); ++i) {
            // Counted by name, because a button can hold other children after the first two, such
            // as the selection ring.
            pips += b.child(i).name() == "Pip" ? 1 : 0;
        }
        return pips;
    }
    ShopPages& pages() { return *object("Items").getComponent<ShopPages>(); }
    GameObject& safeArea(const std::string& name) {
        // Looked up through the shop's own tab, because the customisation screen has a "Safe Area"
        // with a "Back" button too.
        return *object("Shop").findChild("Safe Area")->findChild(name);
    }
    // The page an item's button lies on.
    int pageOf(const std::string& item) {
        const ShopPages& p = pages();
        for (std::size_t i = 0; i < p.buttons.size(); ++i) {
            // The item's place in the buttons list decides its page, so the button is matched by
            // its handle and the index passed on to ShopPages.
            if (p.buttons[i] == shopButton(item).handle()) {
                return p.pageOf(i);
            }
        }
        ADD_FAILURE() << item << " is on no page";
        // Page 0 is returned only so the test can run on after the recorded failure.
        return 0;
    }
    // Pages the shop with its arrows until the item's page shows and the strip has come to rest.
    void pageTo(const std::string& item) {
        // Pages are numbered from left to right starting at -1, so a smaller target means the left
        // arrow. From page -1 to "cube" on page 2 this presses the right arrow three times.
        const int want = pageOf(item);
        while (pages().page() != want) {
            const int before = pages().page();
            click(safeArea(want < before ? "Page Left" : "Page Right"));
            // An arrow that does not move the page would keep this loop going for ever, so it
            // reports the failure and gives up.
            if (pages().page() == before) {
                ADD_FAILURE() << "the arrow did not page towards " << item;
                return;
            }
        }
        // The strip is still gliding after the last press; the wait lets click aim at where the
        // button finally stands.
        game.runFrames(240);
    }
    // Pages to the item and presses its button.
    void choose(const std::string& item) {
        // Paging comes first because only the buttons of the shown page are active, and a press
        // goes to a place on the screen rather than to an object.
        pageTo(item);
        click(shopButton(item));
    }
    void buy(const std::string& item) {
        // Buying takes two presses: the item only becomes the choice, and BUY acts on that choice.
        choose(item);
        click(safeArea("Buy"));
    }
    bool playing(const std::string& sound) const { return game.soundPlaying(sound); }
    // Clears the sounds and the shake left by earlier presses, so that what a test finds
    // afterwards comes from the step it checks. Call it after opening the screen and before that
    // step.
    void silence() {
        for (Audio::Sound& s : Audio::AudioManager::Instance->sounds) {
            s.source.stop();
        }
        testsupport::effects().shakeDuration = 0.0f;
    }
    std::string notice() { return UpgradeTab::Instance->notice->text(); }
    void back(const std::string& tab) { click(*object(tab).findChild("Safe Area")->findChild("Back")); }

    // Holds the engine, the store and the scripted input for as long as the session lives, so a
    // loop that makes a session per row starts each row with a new game.
    testsupport::GameFixture game;
};

// Gives a TEST_F the session's helpers as its own members, with one game for the whole test. Tests
// that need a new game for each row use plain TEST and build a ShopSession themselves.
class ShopScreensTest : public ::testing::Test, public ShopSession {};

TEST_F(ShopScreensTest, TheLobbyOpensEachScreenAndBackReturns) {
    GameObject& lobby = object("Lobby");
    for (const auto& [button, tab] :
         {std::pair{"Shop Button", "Shop"}, std::pair{"Customize Button", "Customize"}}) {
        click(object(button));
        game.runFrames(1);
        // The reference is kept across the return to the lobby, so the same tab object is checked
        // both open and closed.
        const GameObject& open = object(tab);
        EXPECT_TRUE(open.activeInHierarchy()) << tab;
        EXPECT_FALSE(lobby.activeInHierarchy()) << tab;
        // The start button is checked as well as the lobby, since a player could otherwise start a
        // run from behind the open screen.
        EXPECT_FALSE(object("Start Button").activeInHierarchy()) << tab;
        back(tab);
        game.runFrames(1);
        EXPECT_FALSE(open.activeInHierarchy()) << tab;
        EXPECT_TRUE(lobby.activeInHierarchy()) << tab;
        EXPECT_TRUE(object("Start Button").activeInHierarchy()) << tab;
    }
}

TEST(ShopScreens, PricesAndPipsFollowTheLevel) {
    struct Row {
        const char* name;
        // A pointer to the member lets one loop set a different upgrade for each row.
        int PlayerSave::*level;
        int at;
        // Juice starts at 50 and triples: 50 * 3^8 = 328,050. Explosion starts at 50,000 and grows
        // by 1.8, which as a float lies just under 1.8, so level 1 comes to 89,999.99 and is cut
        // to 89,999, not rounded to 90,000.
        const char* text;
    };
    // Prices computed by hand from base cost × growth ^ level, truncated.
    const Row rows[] = {
        {"juice", &PlayerSave::juiceUpgrade, 0, "$50"},
        {"juice", &PlayerSave::juiceUpgrade, 1, "$150"},
        {"juice", &PlayerSave::juiceUpgrade, 8, "$328,050"},
        {"juice", &PlayerSave::juiceUpgrade, 9, "sold out.."},
        {"combo", &PlayerSave::comboUpgrade, 1, "$450"},
        {"autoBounce", &PlayerSave::autoUpgrade, 8, "$13,122,000"},
        {"explosion", &PlayerSave::explosionUpgrade, 0, "$50,000"},
        {"explosion", &PlayerSave::explosionUpgrade, 1, "$89,999"},
        {"explosion", &PlayerSave::explosionUpgrade, 8, "$5,509,979"},
        {"explosion", &PlayerSave::explosionUpgrade, 9, "sold out.."},
    };
    for (const Row& row : rows) {
        // Levels only grow in play, and pips are never emptied: a fresh game for every row.
        ShopSession session;
        // The level is set before the shop opens, so the prices and pips shown on opening have to
        // come from it.
        session.save().*row.level = row.at;
        session.openShop();
        const std::string label = std::string(row.name) + " at " + std::to_string(row.at);
        EXPECT_EQ(session.priceText(row.name), row.text) << label;
        // Nine pips are needed to show the top level; the fill count below then has to equal the
        // level exactly.
        EXPECT_GE(session.pipCount(row.name), 9) << label;
        EXPECT_EQ(session.filledPips(row.name), row.at) << label;
        const bool faded = session.shopButton(row.name).getComponent<platform::Image>()->color() == kFaded;
        // Only the top level fades the card; at level 8 there is still one step to sell.
        EXPECT_EQ(faded, row.at >= 9) << label;
    }
}

TEST_F(ShopScreensTest, ANewRecordShowsTheFirstPricesAndNoMoney) {
    openShop();
    const std::pair<const char*, const char*> prices[] = {
        {"juice", "$50"},         {"slowmo", "$50"},    {"combo", "$150"},    {"speed", "$50"},
        {"missile", "$500"},      {"split", "$500"},    {"bmissile", "$500"}, {"autoBounce", "$2,000"},
        {"explosion", "$50,000"}, {"spike", "$50,000"}, {"cube", "$100,000"}, {"love", "$10,000,000"},
    };
    // The labels are read from the objects themselves, so items on hidden pages can be checked
    // without paging to them. One-off items also pass the pip check, as they have none filled.
    for (const auto& [name, price] : prices) {
        EXPECT_EQ(priceText(name), price) << name;
        EXPECT_EQ(filledPips(name), 0) << name;
    }
    EXPECT_EQ(UpgradeTab::Instance->money->text(), "$0");
}

TEST(ShopScreens, BuyingNeedsThePriceInMoney) {
    struct Row {
        const char* item;
        int price;
        int money;
        bool bought;
        const char* shownMoney;
        const char* notice;
    };
    // Each price is tried one dollar short and exactly met, which fixes the comparison: equal
    // money is enough. The last row checks the thousands separator in the missing sum, 50,000 -
    // 1,500 = 48,500.
    const Row rows[] = {
        {"combo", 450, 449, false, "$449", "Not enough money: $1 more needed."},
        {"combo", 450, 450, true, "$0", ""},
        {"spike", 50000, 49999, false, "$49,999", "Not enough money: $1 more needed."},
        {"spike", 50000, 50000, true, "$0", ""},
        {"spike", 50000, 1500, false, "$1,500", "Not enough money: $48,500 more needed."},
    };
    for (const Row& row : rows) {
        ShopSession session;
        // Combo starts at level 1, which makes its price 150 * 3 = 450. A purchase then shows as
        // level 2.
        session.save().comboUpgrade = 1;
        session.save().money = row.money;
        // Saving now puts the row's money into the store, so the stored record can be compared
        // even when the purchase is refused.
        SaveManager::Instance->Save();
        session.openShop();
        session.silence();
        session.buy(row.item);
        const PlayerSave after = session.stored();
        const std::string label = std::string(row.item) + " with " + std::to_string(row.money);
        EXPECT_EQ(after.money, row.bought ? row.money - row.price : row.money) << label;
        // The live and the stored record must agree after the attempt: a purchase has to be saved
        // at once, not when the shop closes.
        EXPECT_EQ(session.save().money, after.money) << label;
        const bool owned = std::string(row.item) == "combo" ? after.comboUpgrade == 2 : after.spike;
        EXPECT_EQ(owned, row.bought) << label;
        EXPECT_EQ(session.playing("Buy"), row.bought) << label;
        EXPECT_EQ(session.playing("Error"), !row.bought) << label;
        // Refused: the half-second shake; bought: the purchase's own shorter one.
        const float shake = row.bought ? (row.price == 450 ? 0.2f : 0.4f) : 0.5f;
        // The shake has already run for the frames after the click.
        EXPECT_NEAR(testsupport::effects().shakeDuration, shake, 0.04f) << label;
        // A completed purchase leaves no message, while a refusal names the exact sum missing.
        EXPECT_EQ(session.notice(), row.notice) << label;
        EXPECT_EQ(UpgradeTab::Instance->money->text(), row.shownMoney) << label;
    }
}

TEST_F(ShopScreensTest, EveryOneOffItemSetsItsFieldsOnceAndShowsSoldOut) {
    struct Row {
        const char* item;
        int price;
        bool PlayerSave::*flag;
        // The look expected after buying. Items that are not shapes leave the ball in place, while
        // a shape is put on as it is bought.
        int shapeInt;
        const char* shape;
    };
    const Row rows[] = {
        {"spike", 50000, &PlayerSave::spike, 0, "ball"},
        {"superSpike", 150000, &PlayerSave::superSpike, 0, "ball"},
        {"explosiveMissiles", 1000000, &PlayerSave::missileExplosion, 0, "ball"},
        {"gold", 2000000, &PlayerSave::goldMultiplier, 0, "ball"},
        {"cube", 100000, &PlayerSave::cube, 1, "cube"},
        {"triangle", 500000, &PlayerSave::triangle, 2, "triangle"},
        {"love", 10000000, &PlayerSave::love, 4, "heart"},
    };
    openShop();
    for (const Row& row : rows) {
        // The look goes back to the ball for every row; without this a shape worn from an earlier
        // row would hide whether this item changed it.
        save().currentShapeInt = 0;
        save().currentShape = "ball";
        // Seven dollars over the price must remain, which shows that the price was taken once and
        // in full.
        save().money = row.price + 7;
        buy(row.item);
        const PlayerSave after = stored();
        EXPECT_TRUE(after.*row.flag) << row.item;
        EXPECT_EQ(after.money, 7) << row.item;
        EXPECT_EQ(after.currentShapeInt, row.shapeInt) << row.item;
        EXPECT_EQ(after.currentShape, row.shape) << row.item;
        EXPECT_EQ(priceText(row.item), "sold out") << row.item;
        // A second purchase takes nothing.
        save().money = row.price;
        // The record has the full price again, so only ownership can stop the second charge. For a
        // shape this press may still put it on, but without payment.
        buy(row.item);
        EXPECT_EQ(save().money, row.price) << row.item;
    }
    // Love sets two flags: its own, checked in the loop, and the heart shape's.
    EXPECT_TRUE(stored().heart);
}

TEST_F(ShopScreensTest, AnOwnedShapeIsWornAgainAndOwnedLoveIsRefused) {
    save().cube = true;
    save().love = true;
    save().heart = true;
    openShop();
    silence();
    // The new record has no money, so wearing an owned shape again must cost nothing, and it
    // counts as a success with the purchase sound.
    buy("cube");
    EXPECT_EQ(stored().currentShapeInt, 1);
    EXPECT_EQ(stored().currentShape, "cube");
    EXPECT_TRUE(playing("Buy"));
    EXPECT_FALSE(playing("Error"));
    // Without this the purchase sound and any shake from the cube would still be there when the
    // refusal is checked.
    silence();
    buy("love");
    EXPECT_TRUE(playing("Error"));
    EXPECT_FALSE(notice().empty());
    // The shake has run for the frames after the click.
    EXPECT_NEAR(testsupport::effects().shakeDuration, 0.5f, 0.04f);
}

TEST_F(ShopScreensTest, AnUpgradeAtTheTopLevelSellsNothingAndPlaysNothing) {
    save().slowmoUpgrade = 9;
    // Plenty of money, so the top level is the only possible reason for not selling.
    save().money = 100000000;
    openShop();
    silence();
    buy("slowmo");
    EXPECT_EQ(save().slowmoUpgrade, 9);
    EXPECT_EQ(save().money, 100000000);
    // Neither sound plays here, unlike a refusal for lack of money or for owned love; the notice
    // alone answers the player.
    EXPECT_FALSE(playing("Buy"));
    EXPECT_FALSE(playing("Error"));
    EXPECT_FALSE(notice().empty());
    EXPECT_EQ(filledPips("slowmo"), 9);
}

TEST_F(ShopScreensTest, SelectionDimsTheItemRingsItAndLightsTheBuyButton) {
    openShop();
    const auto ringed = [this](const std::string& item) {
        const GameObject* ring = shopButton(item).findChild("Selection Ring");
        // A ring on a button whose page is hidden also reads as not ringed, so a check for a ring
        // left behind needs that page shown.
        return ring != nullptr && ring->activeInHierarchy();
    };
    EXPECT_FALSE(ringed("speed"));
    const platform::Image& buyImage = *UpgradeTab::Instance->buyBtn;
    // The same grey has opposite meanings: on BUY it says that nothing is chosen, on an item that
    // it is the chosen one.
    EXPECT_EQ(buyImage.color(), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    choose("speed");
    EXPECT_EQ(shopButton("speed").getComponent<platform::Image>()->color(),
              (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_EQ(buyImage.color(), (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(UpgradeTab::Instance->currentString, "speed");
    EXPECT_FALSE(UpgradeTab::Instance->shoptext->text().empty());
    EXPECT_TRUE(ringed("speed"));
    EXPECT_FALSE(ringed("juice"));
    choose("gold");
    EXPECT_EQ(shopButton("speed").getComponent<platform::Image>()->color(),
              (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(UpgradeTab::Instance->currentString, "gold");
    EXPECT_TRUE(ringed("gold"));
    // Speed's page is brought back first; on the hidden page the ring would read as gone even if
    // it were still switched on.
    pageTo("speed");
    EXPECT_FALSE(ringed("speed")) << "the ring left the item with the selection";
}

// What BUY would buy is what the player sees: paging away from the chosen item lets it go (ring,
// description, lit BUY, the word on a refused purchase), and BUY then buys nothing; reopening keeps
// a choice on the first page only.
TEST_F(ShopScreensTest, TheSelectionFollowsThePageShown) {
    openShop();
    // Checks every trace a choice leaves on the screen. The ring's own switch is tested rather
    // than its visibility, because the item's page is hidden by now and would mask a ring still
    // on.
    const auto nothingChosen = [this](const std::string& item) {
        EXPECT_TRUE(UpgradeTab::Instance->currentString.empty()) << item;
        EXPECT_TRUE(UpgradeTab::Instance->shoptext->text().empty()) << item;
        EXPECT_EQ(notice(), "") << item;
        EXPECT_EQ(UpgradeTab::Instance->buyBtn->color(), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f})) << item;
        EXPECT_FALSE(shopButton(item).findChild("Selection Ring")->activeSelf()) << item;
    };
    // The three items lie on pages 0, -1 and 2, so the choice is dropped from the opening page and
    // from both ends.
    for (const char* item : {"speed", "gold", "cube"}) {
        choose(item);
        ASSERT_EQ(UpgradeTab::Instance->currentString, item);
        // The target is always another page: from page 0 to "missile" on page 1, and from the
        // others to "juice" on page 0.
        pageTo(pageOf(item) == 0 ? "missile" : "juice");
        nothingChosen(item);
    }
    // A purchase refused for want of money, then a page turned: the refusal goes with the choice.
    for (const char* item : {"speed", "gold", "cube"}) {
        // The record still has no money here, so each purchase is refused and leaves a notice for
        // the page turn to clear.
        buy(item);
        ASSERT_FALSE(notice().empty()) << item;
        pageTo(pageOf(item) == 0 ? "missile" : "juice");
        nothingChosen(item);
    }
    // Covers speed at $50 and exactly meets the cube's $100,000, so a choice surviving the page
    // turn would show as money spent.
    save().money = 100000;
    for (const char* item : {"speed", "gold", "cube"}) {
        choose(item);
        pageTo(pageOf(item) == 0 ? "missile" : "juice");
        click(safeArea("Buy"));
        EXPECT_EQ(save().money, 100000) << item << " was bought from another page";
    }
    EXPECT_EQ(save().speedUpgrade, 0);
    EXPECT_FALSE(save().cube);

    choose("juice");
    back("Shop");
    openShop();
    EXPECT_EQ(UpgradeTab::Instance->currentString, "juice") << "a choice on the first page stays";
    // The shop reopens on page 0, while gold lies on page -1. Keeping the choice would let BUY act
    // on an item out of sight.
    choose("gold");
    back("Shop");
    openShop();
    nothingChosen("gold");
}

class ShopPricesFit : public ::testing::TestWithParam<testsupport::LayoutSize> {};

// Every price, the longest ("$10,000,000") included, lies inside its own card, in large text too.
TEST_P(ShopPricesFit, InsideTheirCardsInLargeText) {
    ShopSession session;
    // The size and the text setting are changed before the shop opens, so the screen is laid out
    // for them from its first frame.
    session.game.renderSystem.setScreenSize(GetParam().pixels);
    Menus::OptionsManager::Instance->options.textSize = Game::TextSize::Large;
    // Setting the option alone is not relied on; Apply is called to bring the new text size into
    // the interface.
    Menus::OptionsManager::Instance->Apply();
    // The lobby lays itself out for the new window in a frame, before anyone can press in it.
    session.game.runFrames(1);
    session.openShop();
    // The cards are measured after the screen has eased in.
    session.game.runFrames(60);
    const platform::RenderSystem& system = session.game.renderSystem;
    // Goes through the buttons of all pages, hidden ones included, so one opening is enough to
    // measure every price.
    for (const platform::ObjectHandle handle : session.pages().buttons) {
        const GameObject& button = *session.scene().get(handle);
        // The card is measured with the same screen size and interface scale as the text, or the
        // two boxes could not be compared.
        const platform::ScreenRect card =
            button.getComponent<platform::UiRect>()->screenRect(system.screenSize(), system.uiScale());
        const auto& price = *button.child(0).getComponent<platform::TextLabel>();
        EXPECT_TRUE(testsupport::contains(card, testsupport::textBox(price, system)))
            << button.name() << " " << price.text();
    }
}

// GoogleTest builds the test's name from this text and accepts only letters, digits and
// underscores in it.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopPricesFit, ::testing::ValuesIn(testsupport::kLayoutSizes),
                         [](const auto& info) { return std::string("at_") + (info.param.name + 0); });

// [SECTION] Customisation

class CustomizeScreenTest : public ShopScreensTest {
protected:
    // The order of the children is the shape index kept in the record: 0 ball, 1 cube, 2 triangle,
    // 3 pentagon, 4 heart, 5 blob.
    GameObject& shapeButton(int i) { return object("Shapes").child(static_cast<std::size_t>(i)); }
    GameObject& faceButton(int i) { return object("Faces").child(static_cast<std::size_t>(i)); }
    // The tint lies on the button's first child, not on the image of the button itself.
    platform::Color tintOf(GameObject& button) {
        return button.child(0).getComponent<platform::Image>()->color();
    }
    // The second child is the lock, switched on while the tile cannot be chosen.
    bool locked(GameObject& button) { return button.child(1).activeSelf(); }
    const platform::Image& facePreview() { return *CustomizeTab::Instance->displaySprite; }
    // Flags that a test writes straight into the record are picked up when the screen opens, so it
    // is closed and opened again.
    void reopenCustomize() {
        back("Customize");
        openCustomize();
    }
};

TEST_F(CustomizeScreenTest, ANewRecordOpensWithTheBallAndEverythingElseLocked) {
    openCustomize();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(tintOf(shapeButton(i)), i == 0 ? kSelected : kFaded) << i;
        EXPECT_EQ(tintOf(faceButton(i)), i == 0 ? kSelected : kFaded) << i;
        EXPECT_EQ(locked(shapeButton(i)), i != 0) << i;
        EXPECT_EQ(locked(faceButton(i)), i != 0) << i;
    }
    // Face 0 means no face, so its preview image is switched off rather than given an empty
    // picture.
    EXPECT_FALSE(facePreview().enabled());
}

TEST_F(CustomizeScreenTest, LockedShapesDoNothingAndUnlockedOnesAreSaved) {
    openCustomize();
    // The whole save text is compared, so a locked press that changed or rewrote any field
    // differently would be noticed, not only the shape and the face.
    const std::string before = game.store->getString("save");
    click(shapeButton(1));
    click(faceButton(2));
    EXPECT_EQ(game.store->getString("save"), before);
    EXPECT_EQ(tintOf(shapeButton(0)), kSelected);

    // The blob flag opens shape 5 and the face flag opens face 1.
    save().blob = true;
    save().face = true;
    reopenCustomize();
    EXPECT_FALSE(locked(shapeButton(5)));
    click(shapeButton(5));
    EXPECT_EQ(stored().currentShapeInt, 5);
    EXPECT_EQ(stored().currentShape, "blob");
    EXPECT_EQ(tintOf(shapeButton(5)), kSelected);
    EXPECT_EQ(tintOf(shapeButton(0)), kFaded);
    click(faceButton(1));
    EXPECT_EQ(stored().currentFace, 1);
    EXPECT_TRUE(facePreview().enabled());
    // Going back to face 0 has to hide the preview again, not leave the last face showing.
    click(faceButton(0));
    EXPECT_EQ(stored().currentFace, 0);
    EXPECT_FALSE(facePreview().enabled());
    // Opening again shows that the highlight is rebuilt from the record and does not depend on the
    // press that set it.
    reopenCustomize();
    EXPECT_EQ(tintOf(shapeButton(5)), kSelected);
}

struct LockedTile {
    const char* name;
    const char* row;
    int tile;
    const char* answer;
};

// Each tile runs as its own test with its own game, so no answer, shake or lock state carries over
// from another tile.
class LockedTileTest : public ::testing::TestWithParam<LockedTile> {};

// A press on a locked tile says where it comes from, sounds the refusal and shakes that tile alone,
// which comes back to its place; a press on an open tile then clears the answer, and so does the
// next opening of the screen.
TEST_P(LockedTileTest, SaysWhereItComesFromAndShakes) {
    const LockedTile& c = GetParam();
    ShopSession session;
    session.openCustomize();
    // The screen has eased in and rests.
    session.game.runFrames(60);
    const std::string before = session.game.store->getString("save");
    session.silence();
    GameObject& tile = session.object(c.row).child(static_cast<std::size_t>(c.tile));
    // Tile 0 is open in a new record in both rows, so it can serve as the tile that must stay
    // still and, later, as the open tile to press.
    GameObject& neighbour = session.object(c.row).child(0);
    // Taken before the press, as the place the tile has to return to.
    const platform::Vec2 rest = tile.getComponent<platform::UiRect>()->screenRect().min;
    session.click(tile);
    EXPECT_EQ(CustomizeTab::Instance->description->text(), c.answer);
    EXPECT_TRUE(session.playing("Error"));
    // The widest distance over several frames is kept, because a shaking tile passes through its
    // resting place and a single frame might catch it there.
    float swing = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        session.game.runFrames(1);
        swing = std::max(swing, std::abs(tile.getComponent<platform::UiRect>()->screenRect().min.x - rest.x));
        EXPECT_EQ(neighbour.localPosition().x, 0.0f) << "only the pressed tile shakes";
    }
    EXPECT_GT(swing, 2.0f) << "the tile did not shake";
    session.game.runFrames(60);
    // Compared exactly: a small remainder would add up and move the tile a little further with
    // each refused press.
    EXPECT_EQ(tile.getComponent<platform::UiRect>()->screenRect().min.x, rest.x);
    // Checked before the open tile is pressed, since choosing that one may save.
    EXPECT_EQ(session.game.store->getString("save"), before);

    session.click(neighbour);
    EXPECT_EQ(CustomizeTab::Instance->description->text(), "");

    // Asked again, then the screen left and opened anew: the answer stayed with the last visit.
    session.click(tile);
    // The answer has to be there first, or finding it empty after reopening would prove nothing.
    ASSERT_EQ(CustomizeTab::Instance->description->text(), c.answer);
    session.back("Customize");
    session.openCustomize();
    EXPECT_EQ(CustomizeTab::Instance->description->text(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, LockedTileTest,
    ::testing::Values(LockedTile{"Cube", "Shapes", 1, "Buy the cube in the shop"},
                      LockedTile{"Pentagon", "Shapes", 3, "Find the pentagon at the far end of the world"},
                      LockedTile{"Heart", "Shapes", 4, "Buy Love in the shop to wear the heart"},
                      LockedTile{"Blob", "Shapes", 5, "Find the blob resting on a ledge out in the world"},
                      LockedTile{"EventFace", "Faces", 1, "Unlock with the kill event"},
                      LockedTile{"LaterFace", "Faces", 4, "Not available yet"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CustomizeScreenTest, ColoursComeFromThePaletteByButtonName) {
    openCustomize();
    // The colour buttons are named after their colours, and that name selects the palette entry.
    click(object("purple"));
    EXPECT_EQ(stored().currentColor, (Game::Color{0.9765f, 0.572f, 1.0f, 1.0f}));
    EXPECT_EQ(CustomizeTab::Instance->shape->color(), (platform::Color{0.9765f, 0.572f, 1.0f, 1.0f}));
    // The highlight is on the swatch's first child, just as on the shape and face tiles.
    EXPECT_EQ(object("purple").child(0).getComponent<platform::Image>()->color(), kSelected);
    EXPECT_EQ(object("blue").child(0).getComponent<platform::Image>()->color(), kFaded);
    // A locked colour leaves the colour as it was and says why.
    save().red = false;
    // The lock is decided when the button is pressed: the flag was cleared with the screen already
    // open.
    click(object("red"));
    EXPECT_EQ(stored().currentColor, (Game::Color{0.9765f, 0.572f, 1.0f, 1.0f}));
    EXPECT_EQ(CustomizeTab::Instance->description->text(), "You need 50 kills to unlock this color..");
}

TEST_F(CustomizeScreenTest, BoughtAndUnknownShapesAreShownAsTheRecordSays) {
    // Exactly the price of love, which is worn as the heart, shape 4, once bought.
    save().money = 10000000;
    openShop();
    buy("love");
    back("Shop");
    openCustomize();
    EXPECT_EQ(tintOf(shapeButton(4)), kSelected);
    EXPECT_EQ(stored().currentShapeInt, 4);
    EXPECT_EQ(stored().currentShape, "heart");

    // The name is unknown although the index is a valid one. Opening the screen has to bring both
    // back to the ball and save them, so the record does not keep a name and an index that
    // disagree.
    save().currentShape = "rhombus";
    save().currentShapeInt = 3;
    reopenCustomize();
    EXPECT_EQ(tintOf(shapeButton(0)), kSelected);
    EXPECT_EQ(stored().currentShape, "ball");
    EXPECT_EQ(stored().currentShapeInt, 0);
}

TEST_F(CustomizeScreenTest, TheLookShowsOnTheLobbyPlayerAndInTheShop) {
    // The flag is set before the screen opens, so the triangle's tile is already unlocked for the
    // press.
    save().triangle = true;
    openCustomize();
    click(shapeButton(2));
    click(object("orange"));
    // Gives the lobby player time to take over the new look before its sprite is read.
    game.runFrames(2);
    const GameObject& player = object("Player");
    const auto* sprite = player.findChild("Sprite")->getComponent<platform::SpriteRenderer>();
    EXPECT_EQ(sprite->sprite(), platform::SpriteId::Triangle);
    EXPECT_EQ(sprite->color(), (platform::Color{1.0f, 0.5685f, 0.1451f, 1.0f}));
    EXPECT_EQ(save().GetShape(), platform::SpriteId::Triangle);
    back("Customize");
    openShop();
    game.runFrames(1);
    // The shop shows the worn look on its own badge, which has to match the player in both shape
    // and colour.
    const auto* badge = object("Look").getComponent<platform::Image>();
    EXPECT_EQ(badge->sprite(), platform::SpriteId::Triangle);
    EXPECT_EQ(badge->color(), (platform::Color{1.0f, 0.5685f, 0.1451f, 1.0f}));
}

// [SECTION] Paging

// The items of each page, left to right; the shop opens on page 0.
struct PageItems {
    // Pages are counted from the opening one, so the one to its left is -1.
    int page;
    std::vector<std::string> items;
};
// Written out by hand rather than read from ShopPages, so a change in the order of the items or in
// the page size shows up here.
const std::vector<PageItems> kPageItems = {
    {-1, {"explosion", "explosiveMissiles", "gold", "love"}},
    {0, {"juice", "slowmo", "combo", "speed"}},
    {1, {"missile", "split", "bmissile", "autoBounce"}},
    {2, {"spike", "superSpike", "cube", "triangle"}},
};

bool interactable(const GameObject& arrow) {
    return arrow.getComponent<platform::Button>()->interactable();
}

TEST_F(ShopScreensTest, TheArrowsVisitEveryPageAndStopAtTheEnds) {
    std::vector<std::string> logged;
    // The list is declared before the listener, so it is still alive while the listener can write
    // to it. Each line is copied, as a string_view does not own its text.
    platform::LogListener listener([&logged](std::string_view line) { logged.emplace_back(line); });
    openShop();
    GameObject& left = safeArea("Page Left");
    GameObject& right = safeArea("Page Right");
    GameObject& hint = safeArea("New Hint");
    // One visit from the left end to the right end; the arrow towards an end goes dim on it.
    struct Visit {
        const char* arrow;
        int page;
        // The hint shows only until the first page turn; coming back to page 0 does not bring it
        // back.
        bool leftOn, rightOn, hintShown;
    };
    // The path goes to the left end, presses against it, crosses to the right end and presses
    // against that. The first row has no arrow and checks the shop as it opens.
    const Visit visits[] = {
        {nullptr, 0, true, true, true},        {"Page Left", -1, false, true, false},
        {"Page Left", -1, false, true, false}, {"Page Right", 0, true, true, false},
        {"Page Right", 1, true, true, false},  {"Page Right", 2, true, false, false},
        {"Page Right", 2, true, false, false},
    };
    for (const Visit& v : visits) {
        if (v.arrow != nullptr) {
            click(safeArea(v.arrow));
        }
        // The old page stays active while it glides out, so the strip has to rest before the items
        // are checked.
        game.runFrames(240);
        const std::string label =
            std::string(v.arrow != nullptr ? v.arrow : "opened") + " to " + std::to_string(v.page);
        EXPECT_EQ(pages().page(), v.page) << label;
        EXPECT_EQ(interactable(left), v.leftOn) << label;
        EXPECT_EQ(interactable(right), v.rightOn) << label;
        EXPECT_EQ(hint.activeSelf(), v.hintShown) << label;
        for (const PageItems& page : kPageItems) {
            for (const std::string& item : page.items) {
                EXPECT_EQ(shopButton(item).activeSelf(), page.page == v.page) << item << " after " << label;
            }
        }
        // The dot of the shown page is the one filled.
        const GameObject& safe = *object("Shop").findChild("Safe Area");
        // Dots are counted from 0 and pages from -1, so dot 0 belongs to page -1 and dot 3 to page
        // 2. Starting at -1 makes the count end on the last dot's index, which is why 3 below
        // means four dots.
        int dot = -1;
        for (std::size_t i = 0; i < safe.childCount(); ++i) {
            if (safe.child(i).name() == "Page Dot") {
                ++dot;
                EXPECT_EQ(safe.child(i).child(0).activeSelf(), dot - 1 == v.page)
                    << "dot " << dot << " " << label;
            }
        }
        EXPECT_EQ(dot, 3) << "one dot a page";
    }
    // Each move wrote its new page; presses against an end wrote nothing.
    EXPECT_EQ(logged, (std::vector<std::string>{"-1", "0", "1", "2"}));
}

TEST_F(ShopScreensTest, APageGlidesInAsTheOldOneGlidesOut) {
    openShop();
    // The screen has eased in.
    game.runFrames(60);
    const auto screenX = [this](const std::string& item) {
        return shopButton(item).getComponent<platform::UiRect>()->screenRect().min.x;
    };
    // Taken once the opening ease is over; measured earlier, the screen's own movement would mix
    // with the page's.
    const float home = screenX("juice");
    click(safeArea("Page Right"));
    // With the 4 frames inside click, the glide is 10 frames old here, under way but not finished.
    game.runFrames(6);
    // Part of the way: both pages show, both moved left, the new one still to the right of home.
    EXPECT_TRUE(shopButton("juice").activeSelf());
    EXPECT_TRUE(shopButton("missile").activeSelf());
    EXPECT_LT(screenX("juice"), home);
    EXPECT_GT(screenX("missile"), home);
    game.runFrames(240);
    // At rest the new page stands where the old one stood, and only it shows.
    EXPECT_FALSE(shopButton("juice").activeSelf());
    // Half a pixel is allowed, as an easing movement may stop just short of its target.
    EXPECT_NEAR(screenX("missile"), home, 0.5f);
}

TEST_F(ShopScreensTest, TheShopOpensOnTheBasicsEveryTime) {
    openShop();
    // Page 2 is the right end, where the right arrow is dimmed, so reopening has to restore the
    // arrow as well as the page.
    pageTo("cube");
    back("Shop");
    openShop();
    game.runFrames(1);
    EXPECT_EQ(pages().page(), 0);
    EXPECT_TRUE(shopButton("juice").activeSelf());
    EXPECT_FALSE(shopButton("cube").activeSelf());
    EXPECT_TRUE(interactable(safeArea("Page Right")));
    EXPECT_TRUE(interactable(safeArea("Page Left")));
    // The strip must already stand at its start, not glide back from page 2 before the player's
    // eyes.
    EXPECT_FLOAT_EQ(object("Items").getComponent<platform::UiRect>()->offset().x, 0.0f);
}

TEST_F(ShopScreensTest, APressOnTheDimmedArrowDoesNothing) {
    openShop();
    // The first press moves to page -1, the left end, and that dims the arrow for the second
    // press.
    click(safeArea("Page Left"));
    const Menus::ScrollButtons& scroll = *object("Items").getComponent<Menus::ScrollButtons>();
    // This is the position the strip is heading for, not where it is now, so it can be compared
    // without waiting for the glide to end.
    const float rest = scroll.desiredPos.x;
    click(safeArea("Page Left"));
    EXPECT_EQ(pages().page(), -1);
    // The scroller keeps its own index beside the page number of ShopPages, and the two must not
    // drift apart on a press that does nothing.
    EXPECT_EQ(scroll.index, -1);
    EXPECT_FLOAT_EQ(scroll.desiredPos.x, rest);
}

TEST_F(ShopScreensTest, ThePurchaseBurstShowsWhereThePointerWas) {
    // Exactly the first juice price, so the purchase goes through and the burst appears.
    save().money = 50;
    openShop();
    buy("juice");
    const GameObject* burst = scene().find("UpgradeFx");
    ASSERT_NE(burst, nullptr);
    // Read directly after the purchase, while the burst still exists; it removes itself later.
    const platform::ScreenRect ring = burst->getComponent<platform::UiRect>()->screenRect();
    const platform::ScreenRect buyButton = object("Shop")
                                               .findChild("Safe Area")
                                               ->findChild("Buy")
                                               ->getComponent<platform::UiRect>()
                                               ->screenRect();
    // The same point that click pressed, the middle of the BUY button, so it is where the pointer
    // was at the purchase.
    const platform::Vec2 pointer = buyButton.min + buyButton.size * 0.5f;
    // Pinned to the pointer's world point, the ring moves with the purchase's camera shake: a few pixels.
    EXPECT_NEAR(ring.min.x + ring.size.x * 0.5f, pointer.x, 15.0f);
    EXPECT_NEAR(ring.min.y + ring.size.y * 0.5f, pointer.y, 15.0f);
    // It grows as it fades, and is gone within half a second.
    EXPECT_GT(ring.size.x, 70.0f);
    game.runFrames(60);
    EXPECT_EQ(scene().find("UpgradeFx"), nullptr);
}

} // namespace
