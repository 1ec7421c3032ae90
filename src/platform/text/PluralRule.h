#pragma once
// The rule a catalogue gives for choosing among a message's plural forms: the C expression of its
// "Plural-Forms" header (for Russian "n%10==1 && n%100!=11 ? 0 : ..."), read once into a small tree
// and evaluated for each count. Only what such rules use is read: n, whole numbers, parentheses, the
// arithmetic, comparison and logical operators and ?:, nested no deeper than a limit, so a broken or
// hostile header is refused rather than followed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PluralRule {
public:
    /// English's rule: one form for 1, the other for everything else.
    PluralRule();
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    /// The rule of a "Plural-Forms" header value ("nplurals=3; plural=...;"), or nothing when it is
    /// not one (the reason in *error when given).
    static std::optional<PluralRule> parse(std::string_view header, std::string* error = nullptr);

    /// How many forms each plural message has.
    int forms() const { return forms_; }
    /// The form for a count, within [0, forms()).
    int formFor(std::uint64_t n) const;

    struct Node;

private:
    int forms_ = 2;
    std::unique_ptr<Node> root_;
};

} // namespace platform
