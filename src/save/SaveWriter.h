#pragma once
// Writes the save text of a record: an XML declaration, the root with its two namespace declarations,
// one element per field in table order, two spaces of indentation per level, line feeds between lines.

#include "save/PlayerSave.h"

#include <string>

namespace Game {

class SaveWriter {
public:
    static std::string write(const PlayerSave& record);
};

} // namespace Game
