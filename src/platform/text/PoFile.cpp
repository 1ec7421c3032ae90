/*
 * Reads .po text line by line into entries and a header. One entry is open at a time: keywords
 * fill its fields, quoted lines extend the string that was filled last, and a blank line, a
 * comment or the next msgid closes it. Closing checks the entry and moves it to the result, or
 * keeps its string as the header when it has neither id nor context. The first bad line stops the
 * reading, with its number in the error.
 */
#include "platform/text/PoFile.h"

#include <cctype>

namespace platform {
namespace {

// The result is a view into the same text, so it lives no longer than that text. A carriage return
// counts as space, so lines ending in CRLF read like the others.
std::string_view poTrimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

// The content of a poQuoted string with its escapes read, or nothing when it is not one.
std::optional<std::string> poQuoted(std::string_view s) {
    // The length is tested because a lone quote is both the first and the last character.
    if (s.size() < 2 || s.front() != '"' || s.back() != '"') {
        return std::nullopt;
    }
    s = s.substr(1, s.size() - 2);
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A bare quote inside means that the line held more than one string, such as "a" "b".
        if (s[i] == '"') {
            return std::nullopt;
        }
        if (s[i] != '\\') {
            out += s[i];
            continue;
        }
        // A backslash as the last character had escaped the closing quote, so the string never
        // ended.
        if (++i == s.size()) {
            return std::nullopt;
        }
        switch (s[i]) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case '"':
        case '\\':
            out += s[i];
            break;
        default:
            return std::nullopt;
        }
    }
    return out;
}

// Which string of an entry a keyword starts; the index of msgstr[i] in `index`.
enum class PoField { None, Context, Id, IdPlural, String };

// One keyword line taken apart; the rest is a view of what follows the keyword, not yet unquoted.
struct PoKeyword {
    PoField field = PoField::None;
    std::size_t index = 0;
    std::string_view rest;
};

std::optional<PoKeyword> poKeyword(std::string_view line) {
    // A keyword needs a blank after it, so msgid directly followed by a quote is refused.
    const std::size_t space = line.find_first_of(" \t");
    if (space == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view word = line.substr(0, space);
    PoKeyword k;
    k.rest = poTrimmed(line.substr(space));
    if (word == "msgctxt") {
        k.field = PoField::Context;
    } else if (word == "msgid") {
        k.field = PoField::Id;
    } else if (word == "msgid_plural") {
        k.field = PoField::IdPlural;
    } else if (word == "msgstr") {
        k.field = PoField::String;
    } else if (word.size() == 9 && word.starts_with("msgstr[") && word[8] == ']' &&
               std::isdigit(static_cast<unsigned char>(word[7]))) {
        k.field = PoField::String;
        // The pattern allows one digit, so indices run from 0 to 9.
        k.index = static_cast<std::size_t>(word[7] - '0');
    } else {
        return std::nullopt;
    }
    return k;
}

// Serves for one text: the result is moved out at the end, and the entry in progress is carried
// from line to line in its fields.
class PoReader {
public:
    std::optional<PoFile> read(std::string_view text) {
        int number = 0;
        while (true) {
            const std::size_t end = text.find('\n');
            if (!readLine(poTrimmed(text.substr(0, end)), ++number)) {
                return std::nullopt;
            }
            // The last line may lack a newline, so the end is tested after the line has been read.
            if (end == std::string_view::npos) {
                break;
            }
            text = text.substr(end + 1);
        }
        // The last entry may have no blank line after it to close it.
        if (!finish()) {
            return std::nullopt;
        }
        return std::move(file_);
    }

    std::string error;

private:
    bool readLine(std::string_view line, int number) {
        if (line.empty()) {
            return finish();
        }
        if (line.front() == '#') {
            // A comment after an entry's strings begins the next entry.
            if (open_ && !entry_.strings.empty() && !finish()) {
                return false;
            }
            if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
                // The flag comes before the entry's first keyword, so it is set on an entry that
                // is not yet open and must survive until the keywords arrive.
                entry_.fuzzy = true;
            }
            return true;
        }
        if (line.front() == '"') {
            const std::optional<std::string> more = poQuoted(line);
            // The target is null before the first keyword and again after an entry is closed, so a
            // quoted line after a blank one is refused.
            if (!more || target_ == nullptr) {
                return fail(number, more ? "a continued string with nothing before it" : "a broken string");
            }
            *target_ += *more;
            return true;
        }
        const std::optional<PoKeyword> k = poKeyword(line);
        if (!k) {
            return fail(number, "not a keyword of a catalogue: " + std::string(line.substr(0, 20)));
        }
        const std::optional<std::string> value = poQuoted(k->rest);
        if (!value) {
            return fail(number, "a broken string");
        }
        // A new msgctxt or msgid after an entry's strings starts the next entry.
        if ((k->field == PoField::Context || k->field == PoField::Id) && !entry_.strings.empty() &&
            !finish()) {
            return false;
        }
        if (!open_) {
            // The entry opens at its first keyword, and that line number is the one reported if
            // the entry turns out incomplete.
            open_ = true;
            entry_.line = number;
        }
        return place(*k, *value, number);
    }

    bool place(const PoKeyword& k, const std::string& value, int number) {
        switch (k.field) {
        case PoField::Context:
            entry_.context = value;
            target_ = &entry_.context;
            return true;
        case PoField::Id:
            entry_.id = value;
            target_ = &entry_.id;
            return true;
        case PoField::IdPlural:
            entry_.idPlural = value;
            target_ = &entry_.idPlural;
            return true;
        case PoField::String:
            // Strings must come as 0, 1, 2 without gaps, so that an index in the vector is the
            // plural form. A second plain msgstr fails as well: its index is 0 when one string is
            // already there.
            if (k.index != entry_.strings.size()) {
                return fail(number, "msgstr[" + std::to_string(k.index) + "] out of order");
            }
            entry_.strings.push_back(value);
            // Taken anew after each push, since growing the vector may move the strings elsewhere.
            target_ = &entry_.strings.back();
            return true;
        case PoField::None:
            break;
        }
        return fail(number, "not a keyword of a catalogue");
    }

    bool finish() {
        if (!open_) {
            // With no keyword seen there is nothing to store, but a fuzzy flag from a comment is
            // dropped, so that it does not reach an entry beyond the blank line.
            entry_ = {};
            return true;
        }
        if (entry_.strings.empty()) {
            return fail(entry_.line, "an entry without msgstr");
        }
        if (entry_.idPlural.empty() != (entry_.strings.size() == 1)) {
            // A plural entry has msgstr[0] onwards; a plain one has exactly one msgstr.
            return fail(entry_.line, "the entry's strings do not match its msgid_plural");
        }
        if (entry_.id.empty() && entry_.context.empty()) {
            // A later entry of this kind replaces the header.
            file_.header = entry_.strings.front();
        } else {
            file_.entries.push_back(std::move(entry_));
        }
        // The entry may have been moved from, and the target pointed into it, so both are reset
        // before the next line is read.
        entry_ = {};
        target_ = nullptr;
        open_ = false;
        return true;
    }

    // Returns false so that a caller can record the reason and stop in one statement.
    bool fail(int line, std::string why) {
        error = "line " + std::to_string(line) + ": " + std::move(why);
        return false;
    }

    PoFile file_;
    PoEntry entry_;
    // The string that a continued line extends; it points into the open entry.
    std::string* target_ = nullptr;
    bool open_ = false;
};

} // namespace

std::optional<PoFile> PoFile::parse(std::string_view text, std::string* error) {
    PoReader reader;
    std::optional<PoFile> file = reader.read(text);
    if (!file && error != nullptr) {
        *error = reader.error;
    }
    return file;
}

// Walks the header's lines and returns the first whose name is followed at once by a colon. The
// case must match, and a missing field gives an empty string, the same as a field without a value.
std::string PoFile::headerField(std::string_view name) const {
    std::string_view rest = header;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // The length is tested first, so that the character after the name exists when it is read.
        if (line.size() > name.size() && line.starts_with(name) && line[name.size()] == ':') {
            return std::string(poTrimmed(line.substr(name.size() + 1)));
        }
    }
    return {};
}

} // namespace platform
