#pragma once
// Text for people, kept as what it says rather than as its letters, so that it can be written out
// again in whichever language is shown: a message of the catalogue (its English text is its key),
// a counted message (forms for one and for many, chosen by the language's plural rule), a number
// (written in the language's digit groups), a key's name, or text that is shown as it stands (a
// player's name, a web address).
//
// A message's placeholders are {0}, {1}, ... in the order of its arguments, each itself Words; a
// counted message's count is {0}. Translators move them freely and keep every one.
//
//     Words("SKIP IN {0}", {Words::number(seconds)})
//     Words::counted(n, "{0} coin", "{0} coins")

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace platform {

class Words {
public:
    /// No text.
    Words() = default;
    /// A message of the catalogue, its English text as it stands in the sources.
    Words(const char* message); // NOLINT(google-explicit-constructor): a literal is a message
    /// A message with its placeholders' arguments.
    Words(const char* message, std::initializer_list<Words> arguments);
    /// A counted message: `one` for a count of one in English, `many` for the rest; the count is {0}.
    static Words counted(std::int64_t count, const char* one, const char* many,
                         std::initializer_list<Words> arguments = {});
    /// A whole number in the shown language's digit groups.
    static Words number(std::int64_t n);
    /// A decimal written in plain digits ("1234.5"), in the shown language's groups and point.
    static Words decimal(std::string plain);
    /// A key by the name the keyboard gives it ("Space", "P"): translated where the catalogue
    /// names that key, else as it stands.
    static Words key(std::string name);
    /// Text shown exactly as given.
    static Words verbatim(std::string text);

    /// The text in the shown language.
    std::string resolve() const;
    /// The text in English, whatever language is shown.
    std::string english() const;

    bool empty() const { return kind_ == Kind::Verbatim && text_.empty(); }
    /// The English message (or the text as it stands, or the number's digits).
    const std::string& source() const { return text_; }
    const std::string& context() const { return context_; }
    /// A counted message's English form for many; empty for any other.
    const std::string& pluralSource() const { return plural_; }
    /// Every message among these words and their arguments, this one first.
    void collectMessages(std::vector<const Words*>& into) const;

    bool operator==(const Words&) const = default;

private:
    enum class Kind : std::uint8_t { Message, Number, Decimal, Key, Verbatim };
    std::string resolveIn(bool shown) const;

    Kind kind_ = Kind::Verbatim;
    std::string text_;
    std::string context_;
    /// A counted message's English form for many; empty for any other.
    std::string plural_;
    std::int64_t count_ = 0;
    std::vector<Words> arguments_;
};

} // namespace platform
