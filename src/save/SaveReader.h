#pragma once
// Reads a save text back into a record. Elements may come in any order; unknown elements, attributes,
// comments and whitespace are skipped; a missing field keeps its default; the first element of a name
// counts and later repeats are skipped. A value that is not a valid form keeps that field's default and
// is reported, and the rest of the record still loads.

#include "save/PlayerSave.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// A field whose element held a value that is not a valid form of its type.
struct SaveProblem {
    int line = 0;
    std::string field;
    std::string value;
};

struct SaveReadResult {
    PlayerSave record;
    // False when the text is not well-formed XML or its root is not PlayerSave: the record is defaults.
    bool readable = false;
    std::string error;
    int errorLine = 0;
    std::vector<SaveProblem> problems;
};

class SaveReader {
public:
    // Texts beyond this are refused unread: a real save is under two kilobytes.
    static constexpr std::size_t kMaxTextBytes = 64u << 20;

    static SaveReadResult read(std::string_view text);
};

} // namespace Game
