/*
 * Keeps a fixed table of languages, decides which of them is shown, and writes numbers in a
 * language's own digit groups. Two atomic pointers hold the system's language and the player's
 * choice; the player's wins unless it is null. A counter rises when either setter makes a change,
 * so callers can compare it with the value they saw last. Catalogues are parsed together on first
 * use and kept in the order of the table.
 */
#include "platform/text/Language.h"

#include "platform/core/Log.h"
#include "platform/text/Catalogue.h"
#include "platform/text/EmbeddedCatalogues.h"

#include <array>
#include <atomic>
#include <cctype>
#include <vector>

namespace platform {
namespace {

// Separators as the languages' own typography has them: French and Russian group with a space that
// never breaks a number across lines (French's narrow one).
constexpr std::array<Language, 6> kLanguages{{
    {"en", "English", ",", ".", 4},
    {"de", "Deutsch", ".", ",", 4},
    {"fr", "Français", "\u202F", ",", 4},
    {"es", "Español", ".", ",", 5},
    {"pt_BR", "Português (Brasil)", ".", ",", 4},
    {"ru", "Русский", "\u00A0", ",", 4},
}};

std::atomic<const Language*> systemChoice{&kLanguages[0]};
// Null while the system's language is followed.
std::atomic<const Language*> playerChoice{nullptr};
std::atomic<std::uint32_t> generation{0};

std::string lowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        // tolower takes an int in the range of unsigned char, so a negative char has to be cast
        // first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Digits in groups of three from the right, once there are at least `from` of them.
std::string groupedDigits(std::string_view digits, const Language& language) {
    if (static_cast<int>(digits.size()) < language.groupFrom) {
        return std::string(digits);
    }
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A separator goes in where the digits left are a multiple of three: "1234567" gets one
        // before index 1 (6 left) and index 4 (3 left). The test on i keeps one from leading
        // "123456", which has 6 left at index 0.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += language.groupSeparator;
        }
        out += digits[i];
    }
    return out;
}

} // namespace

std::span<const Language> languages() {
    return kLanguages;
}

const Language& english() {
    return kLanguages[0];
}

const Language* findLanguage(std::string_view code) {
    for (const Language& language : kLanguages) {
        if (language.code == code) {
            return &language;
        }
    }
    return nullptr;
}

const Language& languageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]; the browser writes language-territory.
    const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
    // The cut may be an underscore or a hyphen, and either case is accepted: "pt-br" becomes "pt"
    // and "BR", which join again as "pt_BR".
    const std::size_t cut = name.find_first_of("_-");
    const std::string language = lowerCase(name.substr(0, cut));
    const std::string territory =
        cut == std::string_view::npos ? std::string() : std::string(name.substr(cut + 1));
    std::string upper;
    for (const char c : territory) {
        upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // For "de_DE.UTF-8" this looks for "de_DE", which the table lacks, and the language alone then
    // finds "de". Without a territory the code ends in an underscore and matches nothing here.
    if (const Language* both = findLanguage(language + "_" + upper)) {
        return *both;
    }
    if (language == "pt") {
        // Dereferenced unchecked, so "pt_BR" must stay in the table.
        return *findLanguage("pt_BR");
    }
    const Language* alone = findLanguage(language);
    return alone != nullptr ? *alone : english();
}

std::string localeOfEnvironment(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

const Language& shownLanguage() {
    // Loaded once into a local, so that a change on another thread cannot turn it null between the
    // test and the use.
    const Language* chosen = playerChoice.load();
    return chosen != nullptr ? *chosen : *systemChoice.load();
}

const Catalogue& shownCatalogue() {
    return catalogueOf(shownLanguage());
}

void setSystemLanguage(const Language& language) {
    // exchange hands back the previous pointer, so setting the same language again leaves the
    // generation alone. Only the address is kept: the language has to outlive its use here, as the
    // table's entries do.
    if (systemChoice.exchange(&language) != &language) {
        ++generation;
    }
}

const Language& systemLanguage() {
    return *systemChoice.load();
}

void chooseLanguage(std::string_view code) {
    // The shown language is compared before and after, not the choice itself: choosing "de" while
    // the system's language is already German makes no text anew.
    const Language* before = &shownLanguage();
    playerChoice = findLanguage(code);
    if (&shownLanguage() != before) {
        ++generation;
    }
}

std::uint32_t languageGeneration() {
    return generation.load();
}

const Catalogue& catalogueOf(const Language& language) {
    // Read once, all together, the first time any is asked for. A catalogue that does not read
    // (the suite checks that every one does) leaves its language in English rather than stopping.
    static const std::vector<Catalogue> catalogues = [] {
        std::vector<Catalogue> read;
        for (const Language& l : kLanguages) {
            std::string error;
            std::optional<Catalogue> catalogue = Catalogue::parse(embeddedCatalogue(l.code), &error);
            if (!catalogue) {
                log("The " + std::string(l.name) + " messages do not read (" + error +
                    "): they show in English");
            }
            read.push_back(catalogue ? std::move(*catalogue) : Catalogue{});
        }
        return read;
    }();
    // Matched by code rather than by address, so a copy of a table entry finds its catalogue too.
    // The index serves both arrays because the catalogues were pushed in table order.
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        if (kLanguages[i].code == language.code) {
            return catalogues[i];
        }
    }
    return catalogues.front();
}

std::string groupedNumber(std::int64_t n, const Language& language) {
    // The magnitude in unsigned arithmetic, where the most negative number has one too.
    const std::uint64_t magnitude =
        n < 0 ? 0u - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return (n < 0 ? "-" : "") + groupedDigits(std::to_string(magnitude), language);
}

// Works on the written digits, so no precision is lost: "-1234567.5" in German gives
// "-1.234.567,5". The sign is taken off first, or it would count as a digit in the grouping.
std::string groupedDecimal(std::string_view plain, const Language& language) {
    const bool negative = plain.starts_with('-');
    if (negative) {
        plain.remove_prefix(1);
    }
    const std::size_t point = plain.find('.');
    const std::string_view whole = plain.substr(0, point);
    // Without a point the second search must be skipped: npos + 1 wraps to 0 and would search from
    // the start.
    if (whole.empty() || whole.find_first_not_of("0123456789") != std::string_view::npos ||
        (point != std::string_view::npos &&
         plain.find_first_not_of("0123456789", point + 1) != std::string_view::npos)) {
        // Not plain digits (an exponent, a word): shown as it stands.
        return std::string(negative ? "-" : "") + std::string(plain);
    }
    std::string out = negative ? "-" : "";
    out += groupedDigits(plain.substr(0, point), language);
    if (point != std::string_view::npos) {
        out += language.decimalSeparator;
        out += plain.substr(point + 1);
    }
    return out;
}

} // namespace platform
