/*
 * Checks the shop's prices, its purchases and the colour palette against literal expected values.
 * The price and colour tests call their functions directly, while the purchase tests share a
 * fixture that stacks a shop on a save on a preferences store in a scratch folder. Those set the
 * balance in the live record, buy, then read the live record or the one decoded back from the
 * store, which also proves that the purchase was saved.
 */
#include "save/Colors.h"
#include "save/UpgradeCatalog.h"
#include "shop/Purchases.h"

#include "platform/core/Log.h"
#include "save/SaveReader.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Game::PlayerSave;

TEST(UpgradePrices, EveryUpgradeAtEveryLevel) {
    // Column n is the price asked at level n, growing by a fixed factor: juice triples, 50, 150,
    // 450. Explosion grows by 1.8, yet its second price is 89999 and not 90000, because 1.8f lies
    // just below 1.8 and the fraction of the product is dropped.
    const std::map<std::string, std::array<int, 9>> table = {
        {"juice", {50, 150, 450, 1350, 4050, 12150, 36450, 109350, 328050}},
        {"slowmo", {50, 150, 450, 1350, 4050, 12150, 36450, 109350, 328050}},
        {"speed", {50, 150, 450, 1350, 4050, 12150, 36450, 109350, 328050}},
        {"combo", {150, 450, 1350, 4050, 12150, 36450, 109350, 328050, 984150}},
        {"missile", {500, 1500, 4500, 13500, 40500, 121500, 364500, 1093500, 3280500}},
        {"bmissile", {500, 1500, 4500, 13500, 40500, 121500, 364500, 1093500, 3280500}},
        {"split", {500, 1500, 4500, 13500, 40500, 121500, 364500, 1093500, 3280500}},
        {"autoBounce", {2000, 6000, 18000, 54000, 162000, 486000, 1458000, 4374000, 13122000}},
        {"explosion", {50000, 89999, 161999, 291599, 524879, 944783, 1700610, 3061099, 5509979}},
    };
    EXPECT_EQ(UpgradeCatalog::all().size(), table.size());
    for (const auto& [name, prices] : table) {
        for (int level = 0; level < 9; ++level) {
            EXPECT_EQ(UpgradeCatalog::CalculateAmount(PlayerSave::getBaseCost(name), level,
                                                      PlayerSave::getBaseE(name)),
                      prices[static_cast<std::size_t>(level)])
                << name << " at " << level;
        }
    }
    // Names are case sensitive. An unknown one gets base 100 and factor 3, and as no row starts at
    // 100, a misspelt row would fail above.
    EXPECT_EQ(PlayerSave::getBaseCost("Juice"), 100);
    EXPECT_EQ(PlayerSave::getBaseE("Juice"), 3.0f);
    PlayerSave s;
    s.juiceUpgrade = 4;
    s.explosionUpgrade = 2;
    EXPECT_EQ(s.GetUpgradeLevel("juice"), 4);
    EXPECT_EQ(s.GetUpgradeLevel("explosion"), 2);
    EXPECT_EQ(s.GetUpgradeLevel("Juice"), 0);
    // 50000 * 1.8^60 is about 1e20, far beyond an int, so the price stops at the largest int
    // instead of wrapping.
    EXPECT_EQ(UpgradeCatalog::CalculateAmount(50000, 60, 1.8f), 2147483647);
}

class PurchasesTest : public ::testing::Test {
protected:
    PurchasesTest() : prefs(dir.path()), save(prefs), shop(save) {
        platform::setLogToStderr(false);
        save.Load();
        platform::setLogToStderr(true);
    }
    // The record as it is stored now.
    PlayerSave stored() { return Game::SaveReader::read(prefs.getString("save")).record; }

    // Declaration order matters: each member is built from the one above it, and destruction runs
    // in reverse.
    testsupport::ScratchDir dir{"shop"};
    platform::PreferencesStore prefs;
    SaveStore save;
    Purchases shop;
};

TEST_F(PurchasesTest, UpgradesTakeTheMoneyRaiseTheLevelAndSave) {
    save.state.money = 200;
    EXPECT_TRUE(shop.BuyUpgrade("juice", 50));
    EXPECT_TRUE(shop.BuyUpgrade("juice", 150));
    EXPECT_EQ(stored().juiceUpgrade, 2);
    EXPECT_EQ(stored().money, 0);
    // Refused, changing nothing: too dear, an unknown or wrongly cased name, a negative price, the cap.
    EXPECT_FALSE(shop.BuyUpgrade("juice", 450));
    // With 1000 in hand a price of 10 is affordable, so the refusals below come from the name, the
    // sign or the cap, not the balance.
    save.state.money = 1000;
    EXPECT_FALSE(shop.BuyUpgrade("Juice", 10));
    EXPECT_FALSE(shop.BuyUpgrade("juice", -100));
    save.state.comboUpgrade = 9;
    EXPECT_FALSE(shop.BuyUpgrade("combo", 10));
    EXPECT_EQ(save.state.money, 1000);
    EXPECT_EQ(save.state.comboUpgrade, 9);
    EXPECT_EQ(save.state.juiceUpgrade, 2);
}

TEST_F(PurchasesTest, ItemsSetTheirFieldsOnceAndSelectBoughtShapes) {
    // Pays for the cube and love together to the last coin, so the zero balance below also shows
    // that the refused second cube cost nothing.
    save.state.money = 10000000 + 100000;
    EXPECT_TRUE(shop.BuyCube());
    EXPECT_EQ(save.state.currentShapeInt, 1);
    EXPECT_EQ(save.state.currentShape, "cube");
    EXPECT_FALSE(shop.BuyCube());
    EXPECT_TRUE(shop.BuyLove());
    const PlayerSave after = stored();
    EXPECT_TRUE(after.love && after.heart && after.cube);
    EXPECT_EQ(after.currentShapeInt, 4);
    EXPECT_EQ(after.currentShape, "heart");
    EXPECT_EQ(after.money, 0);
    EXPECT_FALSE(shop.BuySpike());
    EXPECT_FALSE(save.state.spike);

    struct Item {
        bool (Purchases::*buy)();
        bool PlayerSave::*field;
        int price;
    };
    const Item items[] = {
        {&Purchases::BuySpike, &PlayerSave::spike, 50000},
        {&Purchases::BuyTriangle, &PlayerSave::triangle, 500000},
        {&Purchases::BuySuperSpike, &PlayerSave::superSpike, 150000},
        {&Purchases::BuyMissileExplosion, &PlayerSave::missileExplosion, 1000000},
        {&Purchases::BuyGold, &PlayerSave::goldMultiplier, 2000000},
    };
    for (const Item& item : items) {
        // One short is refused and 7 over leaves 7: spike fails at 49999, and at 50007 it succeeds
        // with exactly 50000 taken.
        save.state.money = item.price - 1;
        EXPECT_FALSE((shop.*item.buy)());
        save.state.money = item.price + 7;
        EXPECT_TRUE((shop.*item.buy)());
        EXPECT_TRUE(stored().*item.field);
        EXPECT_EQ(stored().money, 7);
    }
    // Triangle was the second purchase, so the three after it left the selected shape alone.
    EXPECT_EQ(save.state.currentShape, "triangle");
    EXPECT_EQ(save.state.currentShapeInt, 2);
}

TEST(Colors, PaletteAndLookUpByButtonName) {
    // Pink and the wrongly cased Blue both expect the same four numbers as blue.
    const std::pair<const char*, Game::Color> table[] = {
        {"blue", {0.317f, 0.761f, 1.0f, 1.0f}},    {"green", {0.353f, 1.0f, 0.353f, 1.0f}},
        {"yellow", {0.949f, 1.0f, 0.4392f, 1.0f}}, {"purple", {0.9765f, 0.572f, 1.0f, 1.0f}},
        {"red", {1.0f, 0.2588f, 0.26666f, 1.0f}},  {"orange", {1.0f, 0.5685f, 0.1451f, 1.0f}},
        {"pink", {0.317f, 0.761f, 1.0f, 1.0f}},    {"Blue", {0.317f, 0.761f, 1.0f, 1.0f}},
        {"", {0.317f, 0.761f, 1.0f, 1.0f}},
    };
    for (const auto& [name, color] : table) {
        EXPECT_EQ(Player::Colors::GetColor(name), color) << name;
    }
    EXPECT_EQ(Player::Colors::pink.Name(), "Pink");
    EXPECT_EQ(Player::Colors::selectedColor.Color(), (Game::Color{0.95f, 0.95f, 0.95f, 1.0f}));
    EXPECT_EQ(Player::Colors::fadedColor.Name(), "Faded");
    EXPECT_EQ(Player::Colors::fadedColor.Color(), (Game::Color{0.3f, 0.3f, 0.3f, 1.0f}));
    EXPECT_EQ(PlayerSave{}.currentColor, Player::Colors::blue.Color());
}

} // namespace
