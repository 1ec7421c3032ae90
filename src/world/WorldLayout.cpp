/*
 * Turns layout text into a list of checked entries, driven by a table of schemas. Loading reads
 * the file and hands its contents to the parser, which takes one line at a time, finds its kind in
 * the schema, sorts each key=value word into numbers or texts, and then looks for missing keys.
 * How often each kind appears is judged once the last line is read. The first mistake ends the
 * parse with a message and no layout, so callers never receive a half-checked one.
 */
#include "world/WorldLayout.h"

#include "platform/storage/FileRead.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>

namespace World {
namespace {

// Returns a pointer into the caller's schema, or null for an unknown kind; the first match wins if
// a kind is listed twice.
const PieceSchema* findSchema(const std::vector<PieceSchema>& schema, std::string_view kind) {
    for (const PieceSchema& s : schema) {
        if (s.kind == kind) {
            return &s;
        }
    }
    return nullptr;
}

std::string knownKinds(const std::vector<PieceSchema>& schema) {
    std::string list;
    for (const PieceSchema& s : schema) {
        list += (list.empty() ? "" : ", ") + s.kind;
    }
    return list;
}

// Read from a file that is never this large; a FIFO or a device is not read at all.
constexpr std::size_t kMaxLayoutBytes = 16u << 20;

// Unless a piece sets its own range, these keys must be positive: width=0 is refused while x=0
// passes.
constexpr std::string_view kSizeKeys[] = {"width", "height", "thickness", "spacing",
                                          "cell",  "zoom",   "segment"};

// A finite decimal number and nothing else: "1e3" and "-2.5" pass; "12abc", "nan", "inf" and
// hexadecimal "0x1p3" do not.
std::optional<float> parseNumber(const std::string& text) {
    // The character filter comes first because strtof alone would also take leading spaces, "inf",
    // "nan" and hexadecimal.
    if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so "1e" and "1-2" leave end short of the
    // text and are refused. "1e99" is read to its end but overflows a float.
    if (end != text.c_str() + text.size() || errno == ERANGE || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

bool listed(const std::vector<std::string>& list, const std::string& key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

// Whole bounds as digits (1000000, not 1e+06), the rest as short as they read.
std::string numberText(float value) {
    char text[32];
    const bool whole = value == std::floor(value);
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%g", static_cast<double>(value));
    return text;
}

bool inRange(float value, const NumberRange& range) {
    // Both ends count as inside. With whole set, 2.5 fails a range of 1 to 3 although it lies
    // between them.
    return value >= range.least && value <= range.most && (!range.whole || value == std::floor(value));
}

std::string rangeText(const NumberRange& range) {
    return (range.whole ? "a whole number from " : "from ") + numberText(range.least) + " to " +
           numberText(range.most);
}

} // namespace

NumberRange PieceSchema::rangeOf(std::string_view key) const {
    // A range declared by the piece wins over the one chosen by the key's name.
    if (const auto own = ranges.find(key); own != ranges.end()) {
        return own->second;
    }
    const bool size = std::find(std::begin(kSizeKeys), std::end(kSizeKeys), key) != std::end(kSizeKeys);
    return size ? kSizeRange : kPositionRange;
}

const std::string& LayoutEntry::text(std::string_view key) const {
    // Static because the function returns a reference, which has to outlive the call when the key
    // is absent.
    static const std::string none;
    const auto it = texts.find(key);
    return it != texts.end() ? it->second : none;
}

bool LayoutEntry::has(std::string_view key) const {
    return values.contains(key) || texts.contains(key);
}

// A key that was left out reads as 0, just like a given 0; ask has() where the difference matters.
float LayoutEntry::operator[](std::string_view key) const {
    const auto it = values.find(key);
    return it != values.end() ? it->second : 0.0f;
}

// The pointers lead into entries, so they hold only while this layout lives and its entries are
// left unchanged.
std::vector<const LayoutEntry*> WorldLayout::all(std::string_view kind) const {
    std::vector<const LayoutEntry*> found;
    for (const LayoutEntry& e : entries) {
        if (e.kind == kind) {
            found.push_back(&e);
        }
    }
    return found;
}

// Needs at least one entry of the kind, since front() on an empty vector is undefined behaviour.
// The reference outlives the temporary vector because it refers to the entry itself.
const LayoutEntry& WorldLayout::first(std::string_view kind) const {
    return *all(kind).front();
}

std::optional<WorldLayout> parseWorldLayout(std::string_view text, const std::vector<PieceSchema>& schema,
                                            const std::string& sourceName, std::string& error) {
    WorldLayout layout;
    std::istringstream lines{std::string(platform::withoutByteOrderMark(text))};
    std::string line;
    int lineNumber = 0;
    auto fail = [&](int at, const std::string& message) {
        error = sourceName + ":" + std::to_string(at) + ": " + message;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Without a '#', find gives npos and substr keeps the whole line. The cut comes before the
        // words are split, so no text value can contain a '#'.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        LayoutEntry entry;
        entry.line = lineNumber;
        // Blank and comment-only lines end here: they are counted, so later line numbers stay
        // right, but make no entry.
        if (!(words >> entry.kind)) {
            continue;
        }
        const PieceSchema* piece = findSchema(schema, entry.kind);
        if (piece == nullptr) {
            return fail(lineNumber,
                        "unknown piece \"" + entry.kind + "\" (known: " + knownKinds(schema) + ")");
        }
        std::string word;
        while (words >> word) {
            // Only the first '=' splits the word, so name=a=b gives the text "a=b". Written as "x
            // = 5", the lone "x" has no '=' and is refused.
            const auto equals = word.find('=');
            const std::string key = word.substr(0, equals);
            if (equals == std::string::npos || key.empty()) {
                return fail(lineNumber, entry.kind + ": expected key=value, got \"" + word + "\"");
            }
            // emplace would silently keep the first value, so a repeated key has to be caught
            // before storing.
            if (entry.has(key)) {
                return fail(lineNumber, entry.kind + ": " + key + " given twice");
            }
            if (listed(piece->texts, key)) {
                const std::string value = word.substr(equals + 1);
                if (value.empty()) {
                    return fail(lineNumber, entry.kind + ": " + key + " is empty");
                }
                entry.texts.emplace(key, value);
                continue;
            }
            if (!listed(piece->keys, key)) {
                return fail(lineNumber, entry.kind + ": unknown key \"" + key + "\"");
            }
            const auto value = parseNumber(word.substr(equals + 1));
            if (!value) {
                return fail(lineNumber, entry.kind + ": " + key + " must be a number, got \"" +
                                            word.substr(equals + 1) + "\"");
            }
            if (const NumberRange range = piece->rangeOf(key); !inRange(*value, range)) {
                return fail(lineNumber, entry.kind + ": " + key + " must be " + rangeText(range) + ", got " +
                                            word.substr(equals + 1));
            }
            entry.values.emplace(key, *value);
        }
        // Goes in schema order, numbers before texts, so with several keys missing the message
        // names the one declared first.
        for (const auto* keys : {&piece->keys, &piece->texts}) {
            for (const std::string& key : *keys) {
                if (!entry.has(key) && !listed(piece->optional, key)) {
                    return fail(lineNumber, entry.kind + ": missing " + key);
                }
            }
        }
        layout.entries.push_back(std::move(entry));
    }
    // A wrong count belongs to no single line, so the message carries the number of the last line
    // read.
    for (const PieceSchema& piece : schema) {
        const auto count = static_cast<int>(layout.all(piece.kind).size());
        if (count < piece.minCount || count > piece.maxCount) {
            return fail(lineNumber, "\"" + piece.kind + "\" appears " + std::to_string(count) +
                                        " times, expected " + std::to_string(piece.minCount) + " to " +
                                        std::to_string(piece.maxCount));
        }
    }
    return layout;
}

std::optional<WorldLayout> loadWorldLayout(const std::filesystem::path& path,
                                           const std::vector<PieceSchema>& schema, std::string& error) {
    const platform::FileRead read =
        platform::readRegularFile(path, kMaxLayoutBytes, platform::FileOrigin::Named);
    if (!read.ok()) {
        error = "cannot read world layout " + path.string() + ": " + read.reason;
        return std::nullopt;
    }
    return parseWorldLayout(read.contents, schema, path.string(), error);
}

} // namespace World
