#include "save/PlayerSave.h"

#include "save/ShapeTable.h"
#include "save/UpgradeCatalog.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Game {
namespace {
constexpr int kMaxLevel = 99;
// Steps the settings screen offers.
constexpr int kMaxSensitivity = 4;
constexpr int kMaxDifficulty = 2;
constexpr int kBaseJuice = 15;
constexpr int kJuicePerLevel = 15;

// A stored upgrade level as the game plays it: a hand-edited save may hold any int, but the shop
// only ever sells levels 0 to its cap, so the derived values stay within what the shop can give.
int level(int stored) {
    return std::clamp(stored, 0, UpgradeCatalog::kMaxLevel);
}
} // namespace

int PlayerSave::GetLevel() const {
    // Experience that is not a number gives no level beyond the first.
    if (std::isnan(xp)) {
        return 1;
    }
    // The curve is cumulative and summed in single precision, as the level thresholds were made.
    float sum = 0.0f;
    for (int i = 1; i < kMaxLevel; ++i) {
        const float fi = static_cast<float>(i);
        sum += std::floor(std::pow(2.0f, fi / 7.0f) * 300.0f + fi);
        if (sum > xp) {
            return i;
        }
    }
    return kMaxLevel;
}

float PlayerSave::GetSensitivity() const {
    // Only the settings screen's steps: a stored 2147483647 would otherwise loop for seconds.
    const int step = std::clamp(sensitivity, 0, kMaxSensitivity);
    const int steps = std::abs(2 - step);
    const float factor = step < 3 ? 1.5f : 0.5f;
    float result = 1.0f;
    for (int i = 0; i < steps; ++i) {
        result *= factor;
    }
    return result;
}

float PlayerSave::GetDifficultyScale() const {
    return static_cast<float>(std::clamp(difficulty, 0, kMaxDifficulty)) * 0.5f + 0.5f;
}

int PlayerSave::GetJuice() const {
    // Summed wide, then held to the health the shop can give (the base never changes in play).
    const long long health =
        static_cast<long long>(juice) + static_cast<long long>(level(juiceUpgrade)) * kJuicePerLevel;
    constexpr long long kLeast = kBaseJuice;
    constexpr long long kMost =
        kBaseJuice + static_cast<long long>(UpgradeCatalog::kMaxLevel) * kJuicePerLevel;
    return static_cast<int>(std::clamp(health, kLeast, kMost));
}

int PlayerSave::GetMaxCombo() const {
    return level(comboUpgrade) * 2 + 2;
}

float PlayerSave::GetLaunchSpeed() const {
    return static_cast<float>(level(speedUpgrade)) + 8.0f;
}

float PlayerSave::GetSlowmoSpeed() const {
    const int stored = level(slowmoUpgrade);
    const float s = static_cast<float>(stored);
    // Past level 6 the first slope would reach zero, so the curve flattens to a gentler one.
    if (stored < 7) {
        return 0.35f - s / 20.0f;
    }
    return 0.05f - (s - 6.0f) / 200.0f;
}

int PlayerSave::GetMissileThreshold() const {
    const int stored = level(missileUpgrade);
    if (stored < 1) {
        return 999999;
    }
    return 1300 / stored;
}

float PlayerSave::GetSplitChance() const {
    return static_cast<float>(level(splitUpgrade)) / 100.0f * 2.0f;
}

float PlayerSave::GetMissileChance() const {
    return static_cast<float>(level(missileBounceUpgrade)) / 100.0f * 1.5f;
}

float PlayerSave::GetAutoUpgrade() const {
    return static_cast<float>(level(autoUpgrade)) * 0.65f + 2.0f;
}

float PlayerSave::GetExplosionChance() const {
    return static_cast<float>(level(explosionUpgrade)) / 100.0f * 3.5f;
}

float PlayerSave::GetExplosionSize() const {
    return static_cast<float>(level(explosionUpgrade)) / 9.0f + 1.0f;
}

float PlayerSave::GetGoldMultiplier() const {
    return goldMultiplier ? 3.0f : 1.0f;
}

bool PlayerSave::IsColorUnlocked(std::string_view name) const {
    if (name == "blue") {
        return blue;
    }
    if (name == "green") {
        return green;
    }
    if (name == "yellow") {
        return yellow;
    }
    if (name == "purple") {
        return pink;
    }
    if (name == "red") {
        return red;
    }
    if (name == "orange") {
        return orange;
    }
    return true;
}

platform::SpriteId PlayerSave::GetShape() const {
    return spriteAt(kShapeSprites, currentShapeInt);
}

std::array<bool, 6> PlayerSave::GetShapeUnlocks() const {
    return {true, cube, triangle, pentagon, heart, blob};
}

std::array<bool, 6> PlayerSave::GetExtraUnlocks() const {
    return {true, face, false, false, false, false};
}

void PlayerSave::UpdateEvent(int runKills) {
    if (eventKills == desiredEventKills) {
        return;
    }
    // Summed wide: a hand-edited count near the int limit must not wrap round below the goal.
    const long long reached = static_cast<long long>(eventKills) + runKills;
    if (reached >= desiredEventKills) {
        eventKills = desiredEventKills;
        face = true;
    } else {
        eventKills = static_cast<int>(reached);
    }
}

int PlayerSave::GetUpgradeLevel(std::string_view n) const {
    const Upgrade* upgrade = UpgradeCatalog::find(n);
    return upgrade != nullptr ? this->*(upgrade->level) : 0;
}

int PlayerSave::getBaseCost(std::string_view n) {
    const Upgrade* upgrade = UpgradeCatalog::find(n);
    return upgrade != nullptr ? upgrade->baseCost : UpgradeCatalog::kUnknownBaseCost;
}

float PlayerSave::getBaseE(std::string_view n) {
    const Upgrade* upgrade = UpgradeCatalog::find(n);
    return upgrade != nullptr ? upgrade->growth : UpgradeCatalog::kUnknownGrowth;
}

} // namespace Game
