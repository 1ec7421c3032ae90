#include "save/PlayerSave.h"

#include "shop/SpriteManager.h"
#include "shop/UpgradeCatalog.h"

#include <cmath>
#include <cstdlib>

namespace Game {
namespace {
constexpr int kMaxLevel = 99;
} // namespace

int PlayerSave::GetLevel() const {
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
    const int steps = std::abs(2 - sensitivity);
    const float factor = sensitivity < 3 ? 1.5f : 0.5f;
    float result = 1.0f;
    for (int i = 0; i < steps; ++i) {
        result *= factor;
    }
    return result;
}

float PlayerSave::GetDifficultyScale() const {
    return static_cast<float>(difficulty) * 0.5f + 0.5f;
}

int PlayerSave::GetJuice() const {
    return juice + juiceUpgrade * 15;
}

int PlayerSave::GetMaxCombo() const {
    return comboUpgrade * 2 + 2;
}

float PlayerSave::GetLaunchSpeed() const {
    return static_cast<float>(speedUpgrade) + 8.0f;
}

float PlayerSave::GetSlowmoSpeed() const {
    const float s = static_cast<float>(slowmoUpgrade);
    // Past level 6 the first slope would reach zero, so the curve flattens to a gentler one.
    if (slowmoUpgrade < 7) {
        return 0.35f - s / 20.0f;
    }
    return 0.05f - (s - 6.0f) / 200.0f;
}

int PlayerSave::GetMissileThreshold() const {
    if (missileUpgrade < 1) {
        return 999999;
    }
    return 1300 / missileUpgrade;
}

float PlayerSave::GetSplitChance() const {
    return static_cast<float>(splitUpgrade) / 100.0f * 2.0f;
}

float PlayerSave::GetMissileChance() const {
    return static_cast<float>(missileBounceUpgrade) / 100.0f * 1.5f;
}

float PlayerSave::GetAutoUpgrade() const {
    return static_cast<float>(autoUpgrade) * 0.65f + 2.0f;
}

float PlayerSave::GetExplosionChance() const {
    return static_cast<float>(explosionUpgrade) / 100.0f * 3.5f;
}

float PlayerSave::GetExplosionSize() const {
    return static_cast<float>(explosionUpgrade) / 9.0f + 1.0f;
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
    return SpriteManager::Instance != nullptr ? SpriteManager::Instance->GetShapeSprite(currentShapeInt)
                                              : platform::SpriteId::Circle;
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
