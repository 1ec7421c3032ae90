/*
 * Sells upgrades, shapes and extras against the money in the save record. Each Buy method passes
 * its ownership test, price and change to buyItem, which alone takes the money and saves. The
 * result tells whether the sale took place, and a refused one leaves the record untouched.
 */
#include "shop/Purchases.h"

#include "save/UpgradeCatalog.h"

Purchases::Purchases(SaveStore& save) : save_(save) {}

template <typename Apply> bool Purchases::buyItem(bool owned, int price, Apply apply) {
    Game::PlayerSave& state = save_.state;
    // A negative price is refused because subtracting it would add money; having exactly the price
    // is enough.
    if (owned || price < 0 || state.money < price) {
        return false;
    }
    state.money -= price;
    apply(state);
    // Saved once, after both the payment and the goods are in the record.
    save_.Save();
    return true;
}

bool Purchases::BuyUpgrade(std::string_view n, int p) {
    const Upgrade* upgrade = UpgradeCatalog::find(n);
    if (upgrade == nullptr) {
        return false;
    }
    // Level 8 can still be raised to 9; at 9 the upgrade counts as owned. The price comes from the
    // caller and is not compared with the catalog.
    const bool atCap = save_.state.*(upgrade->level) >= UpgradeCatalog::kMaxLevel;
    return buyItem(atCap, p, [upgrade](Game::PlayerSave& state) { state.*(upgrade->level) += 1; });
}

// Buying a shape also puts it on, so index and name are set as a pair.
bool Purchases::BuyCube() {
    return buyItem(save_.state.cube, kCubePrice, [](Game::PlayerSave& state) {
        state.cube = true;
        state.currentShapeInt = 1;
        state.currentShape = "cube";
    });
}

bool Purchases::BuyTriangle() {
    return buyItem(save_.state.triangle, kTrianglePrice, [](Game::PlayerSave& state) {
        state.triangle = true;
        state.currentShapeInt = 2;
        state.currentShape = "triangle";
    });
}

bool Purchases::BuySpike() {
    return buyItem(save_.state.spike, kSpikePrice, [](Game::PlayerSave& state) { state.spike = true; });
}

bool Purchases::BuySuperSpike() {
    return buyItem(save_.state.superSpike, kSuperSpikePrice,
                   [](Game::PlayerSave& state) { state.superSpike = true; });
}

bool Purchases::BuyMissileExplosion() {
    return buyItem(save_.state.missileExplosion, kMissileExplosionPrice,
                   [](Game::PlayerSave& state) { state.missileExplosion = true; });
}

bool Purchases::BuyGold() {
    return buyItem(save_.state.goldMultiplier, kGoldPrice,
                   [](Game::PlayerSave& state) { state.goldMultiplier = true; });
}

bool Purchases::BuyLove() {
    return buyItem(save_.state.love, kLovePrice, [](Game::PlayerSave& state) {
        state.love = true;
        // Love is the item sold; the heart shape has its own flag.
        state.heart = true;
        state.currentShapeInt = 4;
        state.currentShape = "heart";
    });
}
