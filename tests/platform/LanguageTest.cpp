// Which language shows, from the locale or the player's choice, and how words are written in it:
// the catalogue's translation, the plural form the count asks for, the language's digit groups, and
// labels that follow a change of language at once.

#include "platform/text/Language.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/text/Words.h"
#include "platform/ui/PrefixedNumber.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Shows a language for one test and gives the player's choice and the system's back after it.
class ShownLanguage : public ::testing::Test {
protected:
    // The language is shared by the whole process, so it is put back even when a test fails; tests
    // that never call show() count on starting in English.
    ~ShownLanguage() override {
        platform::chooseLanguage("");
        platform::setSystemLanguage(platform::english());
    }
    static void show(const char* code) { platform::chooseLanguage(code); }
};

TEST(LanguageOfLocale, ReadsLanguageAndTerritoryAndFallsBackToEnglish) {
    // The territory matters only in the answer for Portuguese, where plain "pt" and pt_PT also
    // give pt_BR. Encoding and "@" suffix are ignored, "-" works like "_", and "DE" like "de".
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"},    {"de_AT", "de"},          {"fr_CA.utf8@euro", "fr"},
        {"es_MX.UTF-8", "es"},    {"pt_BR.UTF-8", "pt_BR"}, {"pt-BR", "pt_BR"},
        {"pt_PT.UTF-8", "pt_BR"}, {"pt", "pt_BR"},          {"ru_RU.KOI8-R", "ru"},
        {"ru-RU", "ru"},          {"en_GB.UTF-8", "en"},    {"C", "en"},
        {"POSIX", "en"},          {"C.UTF-8", "en"},        {"", "en"},
        {"ja_JP.UTF-8", "en"},    {"DE-de", "de"},          {"zz_ZZ", "en"},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(platform::languageOfLocale(locale).code, code) << locale;
    }
}

// A variable that is set but empty counts as unset, so the second row goes on to LC_MESSAGES.
// LC_CTYPE is not consulted, and with nothing set the locale is an empty text.
TEST(LocaleOfEnvironment, TakesTheFirstSetOfLcAllLcMessagesAndLang) {
    struct Case {
        std::map<std::string, std::string> variables;
        const char* locale;
    } cases[] = {
        {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ru_RU"}}, "fr_FR.UTF-8"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", "de_DE"}, {"LANG", "ru_RU"}}, "de_DE"},
        {{{"LANG", "ru_RU"}}, "ru_RU"},
        {{{"LC_CTYPE", "ru_RU"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Plays the part of getenv, null for an unset name, so the test does not depend on the
        // real environment. The pointer it returns belongs to the map in c, which outlives the
        // call.
        const auto variable = [&c](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found != c.variables.end() ? found->second.c_str() : nullptr;
        };
        EXPECT_EQ(platform::localeOfEnvironment(variable), c.locale);
    }
}

TEST_F(ShownLanguage, ThePlayersChoiceOverridesTheSystemsUntilItIsCleared) {
    platform::setSystemLanguage(*platform::findLanguage("ru"));
    EXPECT_EQ(platform::shownLanguage().code, "ru");
    // Only inequality is tested later, so the counter may move by any step.
    const std::uint32_t before = platform::languageGeneration();
    show("es");
    EXPECT_EQ(platform::shownLanguage().code, "es");
    EXPECT_NE(platform::languageGeneration(), before);
    show("xx");
    EXPECT_EQ(platform::shownLanguage().code, "ru") << "an unknown choice follows the system";
    // The choice goes from the unknown "xx" to "ru", yet Russian was already showing: the
    // generation follows the language shown, not the choices made.
    const std::uint32_t same = platform::languageGeneration();
    show("ru");
    EXPECT_EQ(platform::languageGeneration(), same) << "the same language again changes nothing";
}

// Spanish leaves four digits whole, 1294, and groups from five, 12.940. The minus goes before the
// dollar sign. French and Russian separate with no-break spaces, U+202F and U+00A0, which look
// like plain ones in a failure message.
TEST_F(ShownLanguage, GroupsNumbersAsEachLanguageWrites) {
    struct Case {
        const char* code;
        std::int64_t n;
        const char* money;
    } cases[] = {
        {"en", 1294, "$1,294"},          {"en", -1500, "-$1,500"}, {"de", 1294, "$1.294"},
        {"de", 13122000, "$13.122.000"}, {"de", -1500, "-$1.500"}, {"fr", 1294, "$1\u202F294"},
        {"es", 1294, "$1294"},           {"es", 12940, "$12.940"}, {"pt_BR", 1294, "$1.294"},
        {"ru", 1294, "$1\u00A0294"},     {"ru", 999, "$999"},
    };
    for (const Case& c : cases) {
        show(c.code);
        EXPECT_EQ(moneyText(c.n).resolve(), c.money) << c.code << " " << c.n;
    }
    show("de");
    // The input is text with a point as its decimal mark; German swaps the roles of point and
    // comma.
    EXPECT_EQ(platform::Words::decimal("1234567.25").resolve(), "1.234.567,25");
    EXPECT_EQ(platform::Words::decimal("1e+20").resolve(), "1e+20") << "what is not plain digits stays";
    EXPECT_EQ(platform::Words::decimal("-12345").resolve(), "-12.345");
}

TEST_F(ShownLanguage, CountedWordsTakeTheFormTheCountAsksFor) {
    // Resolves on each call, so the same lambda answers in whichever language is showing at that
    // moment.
    const auto seconds = [](std::int64_t n) {
        return platform::Words::counted(n, "Reward in {0} second", "Reward in {0} seconds").resolve();
    };
    EXPECT_EQ(seconds(1), "Reward in 1 second");
    EXPECT_EQ(seconds(0), "Reward in 0 seconds");
    show("ru");
    // Russian has three forms here: 1 and 21 share one, 3 takes the second, and 11 takes the third
    // although it ends in 1.
    EXPECT_EQ(seconds(1), "Награда через 1 секунду");
    EXPECT_EQ(seconds(3), "Награда через 3 секунды");
    EXPECT_EQ(seconds(11), "Награда через 11 секунд");
    EXPECT_EQ(seconds(21), "Награда через 21 секунду");
    show("fr");
    EXPECT_EQ(seconds(0), "Récompense dans 0 seconde") << "French counts nothing as one";
    EXPECT_EQ(seconds(2), "Récompense dans 2 secondes");
}

TEST_F(ShownLanguage, FillsPlaceholdersInTheTranslationsOrderAndLeavesUnknownWordsInEnglish) {
    // Built while English shows and resolved after the switch to German: the object keeps the
    // message and its arguments, not a finished text. The argument is itself translated, SPACE
    // becoming LEERTASTE.
    const platform::Words cannot("{0} cannot be chosen: Escape, Enter, the arrows and K are fixed.",
                                 {platform::Words::key("SPACE")});
    show("de");
    EXPECT_EQ(cannot.resolve(), "LEERTASTE geht nicht: Esc, Enter, Pfeile und K sind fest.");
    // The English text stays available whatever language is showing.
    EXPECT_EQ(cannot.english(), "SPACE cannot be chosen: Escape, Enter, the arrows and K are fixed.");
    EXPECT_EQ(platform::Words::key("F11").resolve(), "F11") << "a key without a name of its own";
    // A message missing from the catalogue still has its placeholders filled.
    EXPECT_EQ(platform::Words("No such message {0}", {platform::Words::number(5)}).resolve(),
              "No such message 5");
    EXPECT_EQ(platform::Words::verbatim("SKYFLING").resolve(), "SKYFLING");
    EXPECT_EQ(platform::Words("{1} {0} {2}", {"A", "B"}).resolve(), "B A {2}")
        << "a missing argument stays a brace";
}

TEST_F(ShownLanguage, LabelsAreWrittenAgainWhenTheLanguageChanges) {
    platform::Engine engine;
    platform::GameObject& o = engine.scene().createObject("Label");
    auto& label = o.addComponent<platform::TextLabel>(platform::Words("SETTINGS"), 20.0f);
    EXPECT_EQ(label.text(), "SETTINGS");
    const std::uint32_t version = label.version();
    // No frame runs and nothing touches the label between this change and the checks, so version()
    // and text() must show it as soon as they are asked.
    show("fr");
    EXPECT_NE(label.version(), version) << "the renderer sees the label must be drawn again";
    EXPECT_EQ(label.text(), "RÉGLAGES");
    const std::uint32_t french = label.version();
    // Choosing the language already showing must not make the label look changed, or it would be
    // drawn again for nothing.
    show("fr");
    EXPECT_EQ(label.version(), french);
    label.setText({"lvl {0}", {platform::Words::number(12)}});
    EXPECT_EQ(label.text(), "niv. 12");
    // Clearing the choice returns to the system's English. The label can go back from "niv. 12"
    // only because it holds the words and not their French text.
    show("");
    EXPECT_EQ(label.text(), "lvl 12");
}

} // namespace
