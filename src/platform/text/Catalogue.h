#pragma once
// One language's messages, read from its .po text: the translation of each English message (by its
// context and msgid), and the plural rule that picks among a counted message's forms. An entry the
// translator left empty or marked fuzzy is not in it, so the English shows instead.

#include "platform/text/PluralRule.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

struct PoFile;

class Catalogue {
public:
    /// No messages, English's plural rule: every message shows in English.
    Catalogue() = default;
    /// The catalogue of a .po text, or nothing with the reason in *error.
    static std::optional<Catalogue> parse(std::string_view poText, std::string* error = nullptr);
    /// The catalogue of a read file, or nothing when its header's plural rule is unreadable.
    static std::optional<Catalogue> fromFile(const PoFile& file, std::string* error = nullptr);

    /// The translation of a message, or nullptr where it has none.
    const std::string* find(std::string_view context, std::string_view id) const;
    /// The form of a counted message for n, or nullptr where it has none.
    const std::string* findCounted(std::string_view context, std::string_view id, std::uint64_t n) const;

    const PluralRule& pluralRule() const { return rule_; }
    std::size_t size() const { return messages_.size(); }

private:
    static std::string key(std::string_view context, std::string_view id);

    std::unordered_map<std::string, std::vector<std::string>> messages_;
    PluralRule rule_;
};

} // namespace platform
