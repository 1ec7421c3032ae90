/*
 * Turns the text of a .po file into a table that lookups can search. The text is parsed into
 * entries first, then the plural rule is read from the header, and last the usable entries are
 * stored under a key joined from context and id. Both lookups build the same key, so storing and
 * finding must keep using the one function.
 */
#include "platform/text/Catalogue.h"

#include "platform/text/PoFile.h"

#include <algorithm>

namespace platform {

std::string Catalogue::key(std::string_view context, std::string_view id) {
    // gettext's own joint of a context and its message: a byte no text holds.
    std::string k(context);
    if (!context.empty()) {
        k += '\x04';
    }
    k += id;
    return k;
}

std::optional<Catalogue> Catalogue::parse(std::string_view poText, std::string* error) {
    const std::optional<PoFile> file = PoFile::parse(poText, error);
    return file ? fromFile(*file, error) : std::nullopt;
}

std::optional<Catalogue> Catalogue::fromFile(const PoFile& file, std::string* error) {
    Catalogue catalogue;
    const std::string forms = file.headerField("Plural-Forms");
    if (!forms.empty()) {
        std::optional<PluralRule> rule = PluralRule::parse(forms, error);
        if (!rule) {
            return std::nullopt;
        }
        catalogue.rule_ = std::move(*rule);
    }
    for (const PoEntry& entry : file.entries) {
        const bool translated = std::none_of(entry.strings.begin(), entry.strings.end(),
                                             [](const std::string& s) { return s.empty(); });
        if (!entry.fuzzy && translated) {
            // A later entry with the same context and id replaces the earlier one.
            catalogue.messages_[key(entry.context, entry.id)] = entry.strings;
        }
    }
    return catalogue;
}

const std::string* Catalogue::find(std::string_view context, std::string_view id) const {
    const auto found = messages_.find(key(context, id));
    // front() relies on each stored entry having a string; the .po reader refuses an entry without
    // msgstr.
    return found != messages_.end() ? &found->second.front() : nullptr;
}

const std::string* Catalogue::findCounted(std::string_view context, std::string_view id,
                                          std::uint64_t n) const {
    const auto found = messages_.find(key(context, id));
    if (found == messages_.end()) {
        return nullptr;
    }
    const auto form = static_cast<std::size_t>(rule_.formFor(n));
    // An entry may hold fewer strings than the rule has forms, so the index is checked.
    return form < found->second.size() ? &found->second[form] : nullptr;
}

} // namespace platform
