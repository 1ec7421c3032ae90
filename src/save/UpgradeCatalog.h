#pragma once
// The nine levelled upgrades: their shop names, level fields and exponential prices.

#include "save/PlayerSave.h"

#include <span>
#include <string_view>

/// One levelled upgrade: its shop name, the record field holding its level, and its price curve.
struct Upgrade {
    std::string_view name;
    int Game::PlayerSave::*level;
    int baseCost;
    // Held in single precision: 1.8 widens to 1.7999999523162842, which shows in the prices.
    float growth;
};

class UpgradeCatalog {
public:
    // The shop sells no level beyond this one.
    static constexpr int kMaxLevel = 9;
    // Price parameters of a name outside the table.
    static constexpr int kUnknownBaseCost = 100;
    static constexpr float kUnknownGrowth = 3.0f;

    static std::span<const Upgrade> all();
    // The upgrade of that exact (case-sensitive) name, or nullptr.
    static const Upgrade* find(std::string_view name);
    // The price of the next level: baseCost × e^level in double precision, truncated toward zero.
    static int CalculateAmount(int baseCost, int level, float e);
};
