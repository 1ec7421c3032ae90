#pragma once
// Purchases of upgrade levels and one-off items: take the money, record what was bought, save.
//
// Each purchase is refused, changing nothing, when it cannot be sound: not enough money (money never
// goes below zero), an item already owned, an upgrade at its last level, a name outside the shop's, or a
// negative price. The shop checks the same before offering a purchase; these checks keep the record
// whole should a caller forget.

#include "save/SaveStore.h"

#include <string_view>

class Purchases {
public:
    static constexpr int kSpikePrice = 50000;
    static constexpr int kCubePrice = 100000;
    static constexpr int kTrianglePrice = 500000;
    static constexpr int kSuperSpikePrice = 150000;
    static constexpr int kMissileExplosionPrice = 1000000;
    static constexpr int kGoldPrice = 2000000;
    static constexpr int kLovePrice = 10000000;

    explicit Purchases(SaveStore& save);

    // Buys the next level of upgrade `n` for `p`; true when bought.
    bool BuyUpgrade(std::string_view n, int p);
    bool BuyCube();
    bool BuyTriangle();
    bool BuySpike();
    bool BuySuperSpike();
    bool BuyMissileExplosion();
    bool BuyGold();
    bool BuyLove();

private:
    // Takes `price` and saves after `apply` when the money covers it and `owned` is not already set.
    template <typename Apply> bool buyItem(bool owned, int price, Apply apply);

    SaveStore& save_;
};
