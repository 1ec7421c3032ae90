/*
 * Compares a loaded record with the values the game's rules can produce and describes each
 * mismatch as text. Integer fields are driven by a table that pairs a member with its bounds, so
 * one loop covers them; the real, the colour and the shape name each have a test of their own. The
 * record is only read, never corrected. A new integer field is not checked until it gets a row in
 * the table.
 */
#include "save/SaveRanges.h"

#include "save/UpgradeCatalog.h"
#include "save/ValueForms.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <string_view>

namespace Game {
namespace {

// Both bounds are inclusive. The member pointer lets the loop read the value from whichever record
// it is given, and the name is what the warning shows.
struct IntRange {
    std::string_view field;
    int PlayerSave::*member;
    int least;
    int most;
};

constexpr int kTopLevel = UpgradeCatalog::kMaxLevel;

// Progress only grows from 0; settings are the settings screen's steps; levels the shop's; indexes
// those of the shape and extra face tables; the base health and the event goal never change.
constexpr std::array<IntRange, 22> kIntRanges{{
    {"highScore", &PlayerSave::highScore, 0, INT_MAX},
    {"money", &PlayerSave::money, 0, INT_MAX},
    {"juice", &PlayerSave::juice, 15, 15},
    {"deaths", &PlayerSave::deaths, 0, INT_MAX},
    {"sensitivity", &PlayerSave::sensitivity, 0, 4},
    {"difficulty", &PlayerSave::difficulty, 0, 2},
    {"juiceUpgrade", &PlayerSave::juiceUpgrade, 0, kTopLevel},
    {"slowmoUpgrade", &PlayerSave::slowmoUpgrade, 0, kTopLevel},
    {"comboUpgrade", &PlayerSave::comboUpgrade, 0, kTopLevel},
    {"speedUpgrade", &PlayerSave::speedUpgrade, 0, kTopLevel},
    {"missileUpgrade", &PlayerSave::missileUpgrade, 0, kTopLevel},
    {"missileBounceUpgrade", &PlayerSave::missileBounceUpgrade, 0, kTopLevel},
    {"splitUpgrade", &PlayerSave::splitUpgrade, 0, kTopLevel},
    {"autoUpgrade", &PlayerSave::autoUpgrade, 0, kTopLevel},
    {"explosionUpgrade", &PlayerSave::explosionUpgrade, 0, kTopLevel},
    {"currentShapeInt", &PlayerSave::currentShapeInt, 0, 5},
    {"currentFace", &PlayerSave::currentFace, 0, 5},
    {"kills", &PlayerSave::kills, 0, INT_MAX},
    {"distanceTravelled", &PlayerSave::distanceTravelled, 0, INT_MAX},
    {"totalScore", &PlayerSave::totalScore, 0, INT_MAX},
    {"eventKills", &PlayerSave::eventKills, 0, 1500},
    {"desiredEventKills", &PlayerSave::desiredEventKills, 1500, 1500},
}};
// currentEventIteration and eventIteration are kept but never read: any value is harmless.

constexpr std::array<std::string_view, 6> kShapeNames{"ball",     "cube",  "triangle",
                                                      "pentagon", "heart", "blob"};

// Equal bounds print as one number: 15 and 15 give "15", while 0 and 4 give "0 to 4".
std::string rangeText(int least, int most) {
    if (least == most) {
        return std::to_string(least);
    }
    std::string text = std::to_string(least);
    text += " to ";
    text += std::to_string(most);
    return text;
}

// NaN fails both comparisons, so it counts as outside the range.
bool inUnitRange(float value) {
    return value >= 0.0f && value <= 1.0f;
}

} // namespace

std::vector<SaveWarning> SaveRanges::check(const PlayerSave& save) {
    std::vector<SaveWarning> warnings;
    for (const IntRange& range : kIntRanges) {
        const int value = save.*range.member;
        // A sensitivity of 99 against 0 and 4 is reported as value "99", expected "0 to 4". Where
        // the upper bound is INT_MAX, only a negative value can fail.
        if (value < range.least || value > range.most) {
            warnings.push_back(
                {std::string(range.field), std::to_string(value), rangeText(range.least, range.most)});
        }
    }
    // The negated comparison also catches NaN, which a plain test for less than zero would let
    // through. Negative infinity fails it too, so isinf() is there for the positive one.
    if (!(save.xp >= 0.0f) || std::isinf(save.xp)) {
        warnings.push_back({"xp", savetext::formatReal(save.xp), "a finite real of 0 or more"});
    }
    const Color& c = save.currentColor;
    // One bad component is enough, and the single warning then shows all four in r, g, b, a order.
    if (!inUnitRange(c.r) || !inUnitRange(c.g) || !inUnitRange(c.b) || !inUnitRange(c.a)) {
        warnings.push_back({"currentColor",
                            savetext::formatReal(c.r) + " " + savetext::formatReal(c.g) + " " +
                                savetext::formatReal(c.b) + " " + savetext::formatReal(c.a),
                            "components from 0 to 1"});
    }
    if (std::find(kShapeNames.begin(), kShapeNames.end(), save.currentShape) == kShapeNames.end()) {
        warnings.push_back(
            {"currentShape", save.currentShape, "ball, cube, triangle, pentagon, heart or blob"});
    }
    return warnings;
}

} // namespace Game
