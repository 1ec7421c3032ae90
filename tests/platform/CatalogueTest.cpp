// The languages' catalogues as shipped: each reads, has every message of the template translated
// with the same placeholders and as many forms as its plural rule, and draws in the game's typeface;
// and the reader, the plural rules and the lookups they rest on.

#include "platform/text/Catalogue.h"
#include "TestSupport.h"
#include "platform/render/FontCache.h"
#include "platform/text/EmbeddedCatalogues.h"
#include "platform/text/Language.h"
#include "platform/text/PluralRule.h"
#include "platform/text/PoFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

// The placeholders of a message, {0}, {1}, ..., as a set: translators may move them, never drop one.
std::multiset<std::string> placeholders(const std::string& text) {
    // A multiset keeps repeats, so a translation that uses {0} once where the source has it twice
    // does not compare equal.
    std::multiset<std::string> found;
    // The end is tested as i + 2 < size because size - 2 would wrap round for a text under two
    // characters. In "{0} of {1}" the placeholders at 0 and 7 are found; {10} would not be, as
    // only one digit is taken.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}') {
            found.insert(text.substr(i, 3));
        }
    }
    return found;
}

// Names an entry in failure messages: context key and id SPACE give key|"SPACE", and without a
// context just the quoted id.
std::string describe(const platform::PoEntry& e) {
    return (e.context.empty() ? "" : e.context + "|") + "\"" + e.id + "\"";
}

// A text that does not parse is recorded as a failure but still yields an empty file, so the
// calling test goes on and must not take entries for granted.
platform::PoFile read(std::string_view text) {
    std::string error;
    std::optional<platform::PoFile> file = platform::PoFile::parse(text, &error);
    EXPECT_TRUE(file.has_value()) << error;
    return file.value_or(platform::PoFile{});
}

// Parsed on the first call and kept for the rest of the run, so the reference stays valid and each
// language's test reuses the same entries.
const std::vector<platform::PoEntry>& templateEntries() {
    static const platform::PoFile file = read(platform::embeddedTemplate());
    return file.entries;
}

class ShippedCatalogue : public ::testing::TestWithParam<platform::Language> {};

TEST(ShippedTemplate, ListsMessagesOnceEachWithoutTranslations) {
    const auto& entries = templateEntries();
    ASSERT_FALSE(entries.empty());
    std::set<std::pair<std::string, std::string>> seen;
    for (const platform::PoEntry& e : entries) {
        // Context and id together make the key: the same English words may stand twice under
        // different contexts.
        EXPECT_TRUE(seen.insert({e.context, e.id}).second) << describe(e) << " is listed twice";
        for (const std::string& s : e.strings) {
            EXPECT_TRUE(s.empty()) << describe(e) << " is translated in the template";
        }
        if (!e.idPlural.empty()) {
            // Both English forms need the same placeholders, since translations are later compared
            // with the singular id alone.
            EXPECT_EQ(placeholders(e.id), placeholders(e.idPlural)) << describe(e);
        }
    }
}

TEST_P(ShippedCatalogue, TranslatesEveryMessageWithItsPlaceholders) {
    const platform::Language& language = GetParam();
    const platform::PoFile file = read(platform::embeddedCatalogue(language.code));
    std::string error;
    const std::optional<platform::PluralRule> rule =
        platform::PluralRule::parse(file.headerField("Plural-Forms"), &error);
    ASSERT_TRUE(rule.has_value()) << error;
    EXPECT_EQ(file.headerField("Language"), language.code);

    // Holds pointers into file.entries, so file must stay unchanged while the map is in use.
    // Messages found in the template are erased below, which leaves those the template does not
    // have.
    std::map<std::pair<std::string, std::string>, const platform::PoEntry*> translated;
    for (const platform::PoEntry& e : file.entries) {
        translated[{e.context, e.id}] = &e;
    }
    for (const platform::PoEntry& source : templateEntries()) {
        const auto found = translated.find({source.context, source.id});
        if (found == translated.end()) {
            ADD_FAILURE() << describe(source) << " is missing";
            continue;
        }
        const platform::PoEntry& e = *found->second;
        EXPECT_FALSE(e.fuzzy) << describe(e) << " is marked fuzzy";
        EXPECT_EQ(e.idPlural, source.idPlural) << describe(e);
        // A message without a plural has one string; one with a plural has as many as the
        // language's rule names, so nplurals=3 asks for three.
        const std::size_t forms = source.idPlural.empty() ? 1u : static_cast<std::size_t>(rule->forms());
        ASSERT_EQ(e.strings.size(), forms) << describe(e);
        for (const std::string& s : e.strings) {
            EXPECT_FALSE(s.empty()) << describe(e) << " is not translated";
            EXPECT_EQ(placeholders(s), placeholders(source.id)) << describe(e) << ": \"" << s << "\"";
        }
        translated.erase(found);
    }
    for (const auto& [key, e] : translated) {
        ADD_FAILURE() << describe(*e) << " is no message of the template";
    }
}

TEST_P(ShippedCatalogue, IsReadByTheGameAndDrawnByItsTypeface) {
    const platform::Language& language = GetParam();
    const platform::PoFile file = read(platform::embeddedCatalogue(language.code));
    std::string error;
    ASSERT_TRUE(platform::Catalogue::fromFile(file, &error).has_value()) << error;
    // An entry the catalogue does not take over, as happens with fuzzy ones, would make its size
    // fall short of the file's.
    EXPECT_EQ(platform::catalogueOf(language).size(), file.entries.size());
    platform::FontCache fonts;
    ASSERT_TRUE(fonts.ready());
    ASSERT_EQ(fonts.missingGlyphs("a\u4E2Db", false), "\u4E2D")
        << "the check finds a glyph DejaVu Sans lacks";
    std::string all(language.name);
    for (const platform::PoEntry& e : file.entries) {
        for (const std::string& s : e.strings) {
            all += s;
        }
    }
    // Regular and bold are asked separately, as a glyph in one need not be in the other.
    for (const bool bold : {false, true}) {
        EXPECT_EQ(fonts.missingGlyphs(all, bold), "") << (bold ? "bold" : "regular");
    }
}

// Starts at the second entry of languages(), so the first is not checked as a translation. The
// code becomes part of the test name, where GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, ShippedCatalogue,
                         ::testing::ValuesIn(platform::languages().begin() + 1, platform::languages().end()),
                         [](const auto& info) { return std::string(info.param.code); });

// The plural forms GNU gettext's rules choose, computed apart from the game (tests/data).
TEST(PluralRule, ChoosesTheFormsOfTheReferenceTable) {
    std::ifstream in(testsupport::testDataDir() / "plural_forms.tsv");
    ASSERT_TRUE(in.good());
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string code;
        std::uint64_t n = 0;
        int form = 0;
        fields >> code >> n >> form;
        const platform::Language* language = platform::findLanguage(code);
        ASSERT_NE(language, nullptr) << code;
        // Asks the rule of the shipped catalogue itself, so a wrong Plural-Forms header shows here
        // as well as a fault in the evaluation.
        EXPECT_EQ(platform::catalogueOf(*language).pluralRule().formFor(n), form) << code << " " << n;
        ++rows;
    }
    // Keeps a table of nothing but comments from passing.
    EXPECT_GT(rows, 0);
}

TEST(PluralRule, RefusesWhatIsNoRule) {
    // Among the faults are a missing plural part, a count of no forms, an open bracket, a ?
    // without its :, a single = or |, an unknown variable and a number of eleven digits.
    const char* const broken[] = {
        "",
        "nplurals=2;",
        "nplurals=0; plural=0;",
        "nplurals=x; plural=n;",
        "nplurals=2; plural=(n != 1;",
        "nplurals=2; plural=n ? 1;",
        "nplurals=2; plural=n = 1;",
        "nplurals=2; plural=m != 1;",
        "nplurals=2; plural=n | 1;",
        "nplurals=2; plural=99999999999 > n;",
    };
    for (const char* header : broken) {
        std::string error;
        EXPECT_FALSE(platform::PluralRule::parse(header, &error).has_value()) << header;
        EXPECT_FALSE(error.empty()) << header;
    }
    // Nested beyond any language's need: refused, not followed into the stack's depths.
    std::string deep = "nplurals=2; plural=";
    deep += std::string(300, '(') + "n" + std::string(300, ')') + ";";
    EXPECT_FALSE(platform::PluralRule::parse(deep).has_value());
    // A run of ! nests without a bracket, so the limit on depth has to count operators too.
    std::string deepNot = "nplurals=2; plural=" + std::string(300, '!') + "n;";
    EXPECT_FALSE(platform::PluralRule::parse(deepNot).has_value());
}

TEST(PluralRule, EvaluatesEveryOperatorAsCDoesAndKeepsWithinItsForms) {
    struct Case {
        const char* rule;
        std::uint64_t n;
        int form;
    } cases[] = {
        {"nplurals=6; plural=n*2-n/2+n%3;", 4, 5}, // 8 - 2 + 1 = 7, beyond the forms: the last
        {"nplurals=6; plural=n*2-n/2+n%3;", 1, 3}, // 2 - 0 + 1
        {"nplurals=3; plural=!n;", 0, 1},
        {"nplurals=3; plural=n<=2 && n>=2;", 2, 1},
        {"nplurals=3; plural=n<2 || n>5 ? 2 : 0;", 6, 2},
        {"nplurals=3; plural=n<2 || n>5 ? 2 : 0;", 3, 0},
        {"nplurals=3; plural=n/0 + n%0;", 7, 0}, // division by nothing gives nothing, not a crash
        {"nplurals=1; plural=0;", 1, 0},
    };
    for (const Case& c : cases) {
        const std::optional<platform::PluralRule> rule = platform::PluralRule::parse(c.rule);
        ASSERT_TRUE(rule.has_value()) << c.rule;
        // The form has to stay a valid index into a message's strings, hence the cap at the last
        // one. As in C, || binds tighter than ?:, so for 6 the condition n<2 || n>5 holds and
        // picks 2, while for 3 it fails and picks 0.
        EXPECT_EQ(rule->formFor(c.n), c.form) << c.rule << " for " << c.n;
    }
}

TEST(PoFile, ReadsContextsPluralsContinuedLinesEscapesAndFuzzyMarks) {
    const platform::PoFile file = read(R"po(# a comment
msgid ""
msgstr ""
"Language: xx\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

#. a note for translators
#, python-brace-format
msgctxt "key"
msgid "SPACE"
msgstr "ESPACE"

msgid "two\n"
"lines with a \"quote\" and a \\"
msgstr "deux\nlignes\t!"

msgid "{0} coin"
msgid_plural "{0} coins"
msgstr[0] "{0} pièce"
msgstr[1] "{0} pièces"

#, fuzzy
msgid "guessed"
msgstr "deviné"

msgid "left"
msgstr ""
)po");
    EXPECT_EQ(file.headerField("Language"), "xx");
    EXPECT_EQ(file.headerField("Plural-Forms"), "nplurals=2; plural=(n != 1);");
    // The entry with the empty msgid is the header and is not counted among the five.
    ASSERT_EQ(file.entries.size(), 5u);
    EXPECT_EQ(file.entries[0].context, "key");
    EXPECT_EQ(file.entries[1].id, "two\nlines with a \"quote\" and a \\");
    EXPECT_EQ(file.entries[1].strings.front(), "deux\nlignes\t!");
    EXPECT_EQ(file.entries[2].strings.size(), 2u);
    EXPECT_TRUE(file.entries[3].fuzzy);
    EXPECT_FALSE(file.entries[2].fuzzy);

    const std::optional<platform::Catalogue> catalogue = platform::Catalogue::fromFile(file);
    ASSERT_TRUE(catalogue.has_value());
    ASSERT_NE(catalogue->find("key", "SPACE"), nullptr);
    EXPECT_EQ(*catalogue->find("key", "SPACE"), "ESPACE");
    EXPECT_EQ(catalogue->find("", "SPACE"), nullptr) << "a context sets its message apart";
    // The rule n != 1 gives 0 for one coin and 1 for none, so zero takes the second string.
    EXPECT_EQ(*catalogue->findCounted("", "{0} coin", 1), "{0} pièce");
    EXPECT_EQ(*catalogue->findCounted("", "{0} coin", 0), "{0} pièces");
    EXPECT_EQ(catalogue->find("", "guessed"), nullptr) << "a guess is no translation";
    EXPECT_EQ(catalogue->find("", "left"), nullptr) << "an empty translation leaves the English";
}

TEST(PoFile, RefusesBrokenFilesNamingTheLine) {
    // A fault within a line is reported at that line; one that shows only once the entry is
    // complete, such as a msgid with no msgstr, at the line where the entry starts.
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {
        {"msgid \"a\"\nmsgstr \"b", "line 2"},
        {"msgid \"a\"\nmsgstr \"b\\q\"", "line 2"},
        {"msgid \"a\"\n\"more\"\nmsgstr \"b\" junk\"", "line 3"},
        {"\"orphan\"", "line 1"},
        {"msgid \"a\"\nmsgtxt \"b\"", "line 2"},
        {"msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"", "line 1"},
        {"msgid \"a\"\nmsgid_plural \"as\"\nmsgstr \"b\"", "line 1"},
        {"msgid \"a\"\nmsgstr[1] \"b\"", "line 2"},
        {"msgid \"a\"\nmsgstr \"b\"\nmsgstr[1] \"c\"", "line 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::PoFile::parse(c.text, &error).has_value()) << c.text;
        // rfind from position 0 can match only at the very start, so the message must begin with
        // the line.
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.text << " -> " << error;
    }
}

} // namespace
