/*
 * Pairs each stored element name with the member of the record it stands for, as constant data
 * that is handed out as a read-only view. The type held in a row's variant tells the code walking
 * the table which kind of value it has, so a row needs no separate type tag.
 */
#include "save/SaveFields.h"

#include <array>

namespace Game {
namespace {

// The size is written out: a row too many does not compile, but a row too few does, leaving a last
// entry with an empty name and a null member pointer, so change the count together with the rows.
// Nothing ties a name to its member either: "key2" beside &PlayerSave::key3 would compile and
// store one key's state under the other's name.
constexpr std::array<SaveField, 51> kFields{{
    {"highScore", &PlayerSave::highScore},
    {"money", &PlayerSave::money},
    {"xp", &PlayerSave::xp},
    {"juice", &PlayerSave::juice},
    {"currentColor", &PlayerSave::currentColor},
    {"deaths", &PlayerSave::deaths},
    {"sensitivity", &PlayerSave::sensitivity},
    {"difficulty", &PlayerSave::difficulty},
    {"juiceUpgrade", &PlayerSave::juiceUpgrade},
    {"slowmoUpgrade", &PlayerSave::slowmoUpgrade},
    {"comboUpgrade", &PlayerSave::comboUpgrade},
    {"speedUpgrade", &PlayerSave::speedUpgrade},
    {"missileUpgrade", &PlayerSave::missileUpgrade},
    {"missileBounceUpgrade", &PlayerSave::missileBounceUpgrade},
    {"splitUpgrade", &PlayerSave::splitUpgrade},
    {"autoUpgrade", &PlayerSave::autoUpgrade},
    {"explosionUpgrade", &PlayerSave::explosionUpgrade},
    {"missileExplosion", &PlayerSave::missileExplosion},
    {"goldMultiplier", &PlayerSave::goldMultiplier},
    {"love", &PlayerSave::love},
    {"currentShape", &PlayerSave::currentShape},
    {"currentShapeInt", &PlayerSave::currentShapeInt},
    {"cube", &PlayerSave::cube},
    {"triangle", &PlayerSave::triangle},
    {"pentagon", &PlayerSave::pentagon},
    {"heart", &PlayerSave::heart},
    {"blob", &PlayerSave::blob},
    {"spike", &PlayerSave::spike},
    {"superSpike", &PlayerSave::superSpike},
    {"key", &PlayerSave::key},
    {"key2", &PlayerSave::key2},
    {"key3", &PlayerSave::key3},
    {"gravity", &PlayerSave::gravity},
    {"performance", &PlayerSave::performance},
    {"startedSaveFile", &PlayerSave::startedSaveFile},
    {"red", &PlayerSave::red},
    {"green", &PlayerSave::green},
    {"blue", &PlayerSave::blue},
    {"yellow", &PlayerSave::yellow},
    {"pink", &PlayerSave::pink},
    {"orange", &PlayerSave::orange},
    {"face", &PlayerSave::face},
    {"currentFace", &PlayerSave::currentFace},
    {"kills", &PlayerSave::kills},
    {"distanceTravelled", &PlayerSave::distanceTravelled},
    {"totalScore", &PlayerSave::totalScore},
    {"pull", &PlayerSave::pull},
    {"currentEventIteration", &PlayerSave::currentEventIteration},
    {"eventIteration", &PlayerSave::eventIteration},
    {"eventKills", &PlayerSave::eventKills},
    {"desiredEventKills", &PlayerSave::desiredEventKills},
}};

} // namespace

// The view points at static data, so it stays valid for the whole run and can be kept.
std::span<const SaveField> saveFields() {
    return kFields;
}

} // namespace Game
