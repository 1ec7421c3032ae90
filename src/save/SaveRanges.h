#pragma once
// The values the game's own rules ever write into the save record. A hand-edited save may hold any
// int or real; the record keeps such values as they are (so the text round-trips for other programs)
// and the derived getters clamp what they make of them, but `save check` warns about each one.

#include "save/PlayerSave.h"

#include <string>
#include <vector>

namespace Game {

/// A stored value outside what the game writes: the field, its value and the range it belongs to.
struct SaveWarning {
    std::string field;
    std::string value;
    std::string expected;
};

class SaveRanges {
public:
    /// Every field of `save` whose value the game itself would never have written, in stored order.
    static std::vector<SaveWarning> check(const PlayerSave& save);
};

} // namespace Game
