/*
 * Holds the constant table of levelled upgrades, finds a row by its shop name and prices a level
 * by exponential growth, each row's member pointer leading to the level in a save record.
 */
#include "save/UpgradeCatalog.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

using Game::PlayerSave;

constexpr std::array<Upgrade, 9> kUpgrades{{
    {"juice", &PlayerSave::juiceUpgrade, 50, 3.0f},
    {"slowmo", &PlayerSave::slowmoUpgrade, 50, 3.0f},
    {"combo", &PlayerSave::comboUpgrade, 150, 3.0f},
    {"speed", &PlayerSave::speedUpgrade, 50, 3.0f},
    {"missile", &PlayerSave::missileUpgrade, 500, 3.0f},
    {"bmissile", &PlayerSave::missileBounceUpgrade, 500, 3.0f},
    {"split", &PlayerSave::splitUpgrade, 500, 3.0f},
    {"autoBounce", &PlayerSave::autoUpgrade, 2000, 3.0f},
    {"explosion", &PlayerSave::explosionUpgrade, 50000, 1.8f},
}};

} // namespace

std::span<const Upgrade> UpgradeCatalog::all() {
    return kUpgrades;
}

const Upgrade* UpgradeCatalog::find(std::string_view name) {
    for (const Upgrade& upgrade : kUpgrades) {
        if (upgrade.name == name) {
            // Points into the constant table, so it stays valid and the caller frees nothing.
            return &upgrade;
        }
    }
    return nullptr;
}

// With base 50 and growth 3, level 2 costs 450; with 50000 and 1.8f, level 1 costs 89999, since
// the product falls just short of 90000.
int UpgradeCatalog::CalculateAmount(int baseCost, int level, float e) {
    const double price = std::pow(static_cast<double>(e), level) * baseCost;
    // Levels far past the cap of a hand-edited save must not overflow into a negative price.
    if (!(price < static_cast<double>(std::numeric_limits<int>::max()))) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int>(price);
}
