/*
 * Turns a Words value into text when asked, so one value can be written in the shown language or
 * in English. The factories only record a kind, a source string and arguments; resolveIn picks the
 * catalogue, looks up the message or key, falls back to the English source, and resolves the
 * arguments the same way before fillPlaceholders puts them in.
 */
#include "platform/text/Words.h"

#include "platform/text/Catalogue.h"
#include "platform/text/Language.h"

namespace platform {
namespace {

// The catalogue's context for the names of keys.
constexpr const char* kKeyContext = "key";

// Replaces each {i} with the i-th argument; a brace that starts no placeholder of ours stays.
std::string fillPlaceholders(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only a single digit between braces counts, and an index past the arguments stays as
        // written: with one argument, "{1}" is kept. Inserted text goes straight to the output, so
        // braces inside an argument are not expanded.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
            pattern[i + 2] == '}') {
            const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (index < arguments.size()) {
                out += arguments[index];
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace

Words::Words(const char* message) : kind_(Kind::Message), text_(message != nullptr ? message : "") {
    // An empty message becomes verbatim so that empty() holds and no lookup is made for an empty
    // id.
    if (text_.empty()) {
        kind_ = Kind::Verbatim;
    }
}

Words::Words(const char* message, std::initializer_list<Words> arguments) : Words(message) {
    arguments_ = arguments;
}

Words Words::counted(std::int64_t count, const char* one, const char* many,
                     std::initializer_list<Words> arguments) {
    Words w(one);
    // Unlike the singular, the plural must not be null; an empty one makes resolveIn treat the
    // message as uncounted.
    w.plural_ = many;
    w.count_ = count;
    // The count goes in first to be {0}, so the caller's own arguments start at {1}.
    w.arguments_.push_back(number(count));
    w.arguments_.insert(w.arguments_.end(), arguments.begin(), arguments.end());
    return w;
}

Words Words::number(std::int64_t n) {
    Words w;
    w.kind_ = Kind::Number;
    w.count_ = n;
    w.text_ = std::to_string(n);
    return w;
}

Words Words::decimal(std::string plain) {
    Words w;
    w.kind_ = Kind::Decimal;
    w.text_ = std::move(plain);
    return w;
}

Words Words::key(std::string name) {
    Words w;
    w.kind_ = Kind::Key;
    w.text_ = std::move(name);
    w.context_ = kKeyContext;
    return w;
}

Words Words::verbatim(std::string text) {
    Words w;
    w.text_ = std::move(text);
    return w;
}

std::string Words::resolve() const {
    return resolveIn(true);
}

std::string Words::english() const {
    return resolveIn(false);
}

std::string Words::resolveIn(bool shown) const {
    const Language& language = shown ? shownLanguage() : platform::english();
    const Catalogue& catalogue = catalogueOf(language);
    switch (kind_) {
    case Kind::Verbatim:
        return text_;
    case Kind::Number:
        return groupedNumber(count_, language);
    case Kind::Decimal:
        return groupedDecimal(text_, language);
    case Kind::Key: {
        const std::string* name = catalogue.find(context_, text_);
        return name != nullptr ? *name : text_;
    }
    case Kind::Message:
        break;
    }
    const std::string* pattern = nullptr;
    // Plural forms go by magnitude, so -1 takes the form of 1. Negating as unsigned also covers
    // the lowest int64, whose magnitude does not fit the signed type.
    const std::uint64_t magnitude =
        count_ < 0 ? 0u - static_cast<std::uint64_t>(count_) : static_cast<std::uint64_t>(count_);
    if (plural_.empty()) {
        pattern = catalogue.find(context_, text_);
    } else {
        pattern = catalogue.findCounted(context_, text_, magnitude);
    }
    // The fallback strings are English, so the English rule chooses between them, whatever
    // language is shown.
    if (pattern == nullptr) {
        // English, the source, or a message its translator has not reached yet.
        pattern = plural_.empty() || catalogueOf(platform::english()).pluralRule().formFor(magnitude) == 0
                      ? &text_
                      : &plural_;
    }
    std::vector<std::string> filled;
    filled.reserve(arguments_.size());
    for (const Words& argument : arguments_) {
        filled.push_back(argument.resolveIn(shown));
    }
    return fillPlaceholders(*pattern, filled);
}

// The pointers lead into this object and its arguments, so they hold only while it lives
// unchanged.
void Words::collectMessages(std::vector<const Words*>& into) const {
    if (kind_ == Kind::Message) {
        into.push_back(this);
    }
    for (const Words& argument : arguments_) {
        argument.collectMessages(into);
    }
}

} // namespace platform
