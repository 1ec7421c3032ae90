#pragma once
// The world layout file: one world piece per line, "kind key=value ...", '#' starts a comment.
// Every line is checked against the kinds the scene builder knows, so a typo in the data stops the
// game at start with a message naming the file, the line and the bad entry. Values are numbers,
// except for the keys a kind declares as texts (names of other pieces, shapes, templates, cells).
//
// Numbers are plain decimals ("12", "-2.5", "1e3"; no hexadecimal, no "inf" or "nan"), and each lies
// in its key's range, so no layout can build a world nobody can play or that hangs the game:
// sizes (width, height, thickness, spacing, cell, zoom, segment) from 0.01 to 100000, everything
// else (positions) within a million units of the origin, unless the kind gives the key a range of
// its own.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace World {

/// One piece of the layout.
struct LayoutEntry {
    std::string kind;
    int line = 0;
    std::map<std::string, float, std::less<>> values;
    std::map<std::string, std::string, std::less<>> texts;

    /// The value of a key the schema made sure is present.
    float operator[](std::string_view key) const;
    /// The text of a text key ("" when an optional one was left out).
    const std::string& text(std::string_view key) const;
    /// Whether the entry gives the key (a number or a text).
    bool has(std::string_view key) const;
};

/// The values a number key accepts; a whole key takes whole numbers only.
struct NumberRange {
    float least = -1.0e6f;
    float most = 1.0e6f;
    bool whole = false;
};

/// Positions: within a million units of the origin either way.
inline constexpr NumberRange kPositionRange{-1.0e6f, 1.0e6f};
/// Sizes: positive, from a hundredth of a unit to a hundred thousand units.
inline constexpr NumberRange kSizeRange{0.01f, 1.0e5f};

/// What a kind of piece needs: the keys it must have, and how many times it may appear.
struct PieceSchema {
    std::string kind;
    /// Keys with a number value.
    std::vector<std::string> keys;
    int minCount = 0;
    int maxCount = 1000;
    /// Keys with a text value (no spaces, not empty).
    std::vector<std::string> texts = {};
    /// Keys of either list that an entry may leave out.
    std::vector<std::string> optional = {};
    /// Number keys with a range of their own instead of the one their name gives them.
    std::map<std::string, NumberRange, std::less<>> ranges = {};

    /// The range of a number key of this kind.
    NumberRange rangeOf(std::string_view key) const;
};

struct WorldLayout {
    std::vector<LayoutEntry> entries;

    /// Every entry of a kind, in file order.
    std::vector<const LayoutEntry*> all(std::string_view kind) const;
    /// The first entry of a kind (the schema guarantees one where minCount is 1).
    const LayoutEntry& first(std::string_view kind) const;
};

/// Parses and checks layout text; on failure returns nothing and sets error ("name:line: message").
std::optional<WorldLayout> parseWorldLayout(std::string_view text, const std::vector<PieceSchema>& schema,
                                            const std::string& sourceName, std::string& error);

/// Reads and checks a layout file.
std::optional<WorldLayout> loadWorldLayout(const std::filesystem::path& path,
                                           const std::vector<PieceSchema>& schema, std::string& error);

} // namespace World
