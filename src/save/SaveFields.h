#pragma once
// The one table of the save record's fields, in stored order: the writer and the reader both walk it,
// so a field is declared here once and both directions follow.

#include "save/PlayerSave.h"

#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Game {

using SaveMember = std::variant<int PlayerSave::*, bool PlayerSave::*, float PlayerSave::*,
                                NullableString PlayerSave::*, Color PlayerSave::*>;

struct SaveField {
    std::string_view name;
    SaveMember member;
};

/// Every field of PlayerSave in declaration order, which is the element order of the stored text.
std::span<const SaveField> saveFields();

} // namespace Game
