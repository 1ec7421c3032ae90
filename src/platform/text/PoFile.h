#pragma once
// A message catalogue in the format translators' tools read and write (GNU gettext's .po): entries
// of msgctxt, msgid, msgid_plural and msgstr (or msgstr[0], msgstr[1], ...) with their quoted,
// backslash-escaped strings, continued on following lines; comments start with '#'. The entry of
// msgid "" is the header. Entries marked "#, fuzzy" are a translator's guesses and count as not
// translated, as gettext counts them.
//
// The reader is our own and strict: it reads only these forms and reports the first thing it does
// not understand, with its line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct PoEntry {
    std::string context;
    std::string id;
    std::string idPlural;
    /// One string, or one per plural form.
    std::vector<std::string> strings;
    bool fuzzy = false;
    int line = 0;
};

struct PoFile {
    /// The header's text (the msgstr of msgid ""), "Name: value" lines.
    std::string header;
    /// Every entry but the header, in the file's order.
    std::vector<PoEntry> entries;

    /// The file read from its text, or nothing with the reason (and its line) in *error.
    static std::optional<PoFile> parse(std::string_view text, std::string* error = nullptr);
    /// The value of a header field ("Plural-Forms", "Language"), empty when absent.
    std::string headerField(std::string_view name) const;
};

} // namespace platform
