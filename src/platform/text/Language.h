#pragma once
// The languages the game speaks, and which of them is shown. English is the source of every message
// and the default; the others have a catalogue each (po/<code>.po, built into the game). The shown
// language is the one the player chose in the settings, else the system's: the locale's
// (LC_ALL, LC_MESSAGES, LANG) on the desktop, the browser's in the page.
//
// Only text for people follows it: the save, replays, logs and the run lines are data and never
// read the language.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

class Catalogue;

struct Language {
    /// As the catalogue's file is named: "en", "de", "pt_BR".
    std::string_view code;
    /// The language's name in its own words, as the settings list it.
    std::string_view name;
    /// Between groups of three digits, and before a fraction.
    std::string_view groupSeparator;
    std::string_view decimalSeparator;
    /// The fewest digits a whole number has before it is grouped (Spanish leaves 1234 whole).
    int groupFrom = 4;
};

/// Every language the game speaks, English first.
std::span<const Language> languages();
const Language& english();
/// The language of that code, or nullptr.
const Language* findLanguage(std::string_view code);
/// The language a locale names ("de_DE.UTF-8", "pt_BR", the browser's "pt-BR", "C"): its language
/// and territory where we have both, else its language, else English. Every Portuguese locale gets
/// the Brazilian catalogue, the only Portuguese we have.
const Language& languageOfLocale(std::string_view locale);
/// The locale that names the language of messages: LC_ALL, then LC_MESSAGES, then LANG, the first
/// one set and not empty, as the C library chooses; empty when none is.
std::string localeOfEnvironment(const std::function<const char*(const char*)>& variable);

/// The shown language and its catalogue.
const Language& shownLanguage();
const Catalogue& shownCatalogue();
/// The system's language, which shows unless the player chose one.
void setSystemLanguage(const Language& language);
const Language& systemLanguage();
/// Shows the language of that code; an empty or unknown code follows the system's.
void chooseLanguage(std::string_view code);
/// Rises whenever the shown language changes, so that text made in the one before is made again.
std::uint32_t languageGeneration();

/// The catalogue of a language (English's is empty: its messages are their own text).
const Catalogue& catalogueOf(const Language& language);

/// A whole number in the language's digit groups ("1,234,567", "1.234.567", "1 234 567").
std::string groupedNumber(std::int64_t n, const Language& language);
/// A decimal written in plain digits ("1234567.5"), its whole part grouped and its point the
/// language's.
std::string groupedDecimal(std::string_view plain, const Language& language);

} // namespace platform
