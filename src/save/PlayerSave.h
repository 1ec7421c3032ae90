#pragma once
// The one persistent record of the game: progress, bought upgrades and items, found shapes and keys, the
// chosen look and the settings. The field order is the element order of the stored text, so it binds:
// add new fields at the end, never reorder or rename one (old saves would lose it).

#include "platform/render/SpriteId.h"
#include "save/Color.h"
#include "save/Colors.h"
#include "save/NullableString.h"

#include <array>
#include <string>
#include <string_view>

namespace Game {

class PlayerSave {
public:
    int highScore = 0;
    int money = 0;
    float xp = 0.0f;
    int juice = 15;
    Color currentColor = Player::Colors::blue.Color();
    int deaths = 0;
    int sensitivity = 2;
    int difficulty = 1;
    int juiceUpgrade = 0;
    int slowmoUpgrade = 0;
    int comboUpgrade = 0;
    int speedUpgrade = 0;
    int missileUpgrade = 0;
    int missileBounceUpgrade = 0;
    int splitUpgrade = 0;
    int autoUpgrade = 0;
    int explosionUpgrade = 0;
    bool missileExplosion = false;
    bool goldMultiplier = false;
    bool love = false;
    NullableString currentShape = "ball";
    int currentShapeInt = 0;
    bool cube = false;
    bool triangle = false;
    bool pentagon = false;
    bool heart = false;
    bool blob = false;
    bool spike = false;
    bool superSpike = false;
    bool key = false;
    bool key2 = false;
    bool key3 = false;
    bool gravity = false;
    bool performance = true;
    bool startedSaveFile = false;
    bool red = true;
    bool green = true;
    bool blue = true;
    bool yellow = true;
    bool pink = true;
    bool orange = true;
    bool face = false;
    int currentFace = 0;
    int kills = 0;
    int distanceTravelled = 0;
    int totalScore = 0;
    bool pull = true;
    int currentEventIteration = 0;
    int eventIteration = 0;
    int eventKills = 0;
    int desiredEventKills = 1500;

    // Derived values, recomputed on every call in single precision.
    int GetLevel() const;
    float GetSensitivity() const;
    float GetDifficultyScale() const;
    Color GetColor() const { return currentColor; }
    int GetJuice() const;
    int GetMaxCombo() const;
    float GetLaunchSpeed() const;
    float GetSlowmoSpeed() const;
    int GetMissileThreshold() const;
    float GetSplitChance() const;
    float GetMissileChance() const;
    float GetAutoUpgrade() const;
    float GetExplosionChance() const;
    float GetExplosionSize() const;
    float GetGoldMultiplier() const;
    bool IsColorUnlocked(std::string_view name) const;
    /// The sprite of the chosen shape (`currentShapeInt`) from the shape table; the ball for an index
    /// out of range.
    platform::SpriteId GetShape() const;
    std::array<bool, 6> GetShapeUnlocks() const;
    std::array<bool, 6> GetExtraUnlocks() const;

    // The kill event: adds a finished run's kills; reaching the goal unlocks the extra face.
    void UpdateEvent(int runKills);

    // Upgrade levels and price parameters by the shop's upgrade names.
    int GetUpgradeLevel(std::string_view n) const;
    static int getBaseCost(std::string_view n);
    static float getBaseE(std::string_view n);
};

} // namespace Game
