/*
 * Fixes the save text in both directions: the exact text SaveWriter produces, and which texts
 * SaveReader accepts, accepts in part or refuses. A read hands back a record in either case:
 * readable tells whether the text was accepted, problems names the fields whose values were not
 * usable, and error with errorLine describes a text refused whole. Records are mostly compared by
 * writing both and comparing the texts. The default text written out by hand is the anchor: it is
 * checked against the writer, then edited line by line to make input for the reader.
 */
#include "save/SaveReader.h"
#include "save/SaveWriter.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <vector>

namespace {

using Game::PlayerSave;
using Game::SaveReader;
using Game::SaveWriter;

// Written out by hand, line by line, as the save format describes a new record.
const std::string kDefaultText = R"(<?xml version="1.0" encoding="utf-16"?>
<PlayerSave xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <highScore>0</highScore>
  <money>0</money>
  <xp>0</xp>
  <juice>15</juice>
  <currentColor>
    <r>0.317</r>
    <g>0.761</g>
    <b>1</b>
    <a>1</a>
  </currentColor>
  <deaths>0</deaths>
  <sensitivity>2</sensitivity>
  <difficulty>1</difficulty>
  <juiceUpgrade>0</juiceUpgrade>
  <slowmoUpgrade>0</slowmoUpgrade>
  <comboUpgrade>0</comboUpgrade>
  <speedUpgrade>0</speedUpgrade>
  <missileUpgrade>0</missileUpgrade>
  <missileBounceUpgrade>0</missileBounceUpgrade>
  <splitUpgrade>0</splitUpgrade>
  <autoUpgrade>0</autoUpgrade>
  <explosionUpgrade>0</explosionUpgrade>
  <missileExplosion>false</missileExplosion>
  <goldMultiplier>false</goldMultiplier>
  <love>false</love>
  <currentShape>ball</currentShape>
  <currentShapeInt>0</currentShapeInt>
  <cube>false</cube>
  <triangle>false</triangle>
  <pentagon>false</pentagon>
  <heart>false</heart>
  <blob>false</blob>
  <spike>false</spike>
  <superSpike>false</superSpike>
  <key>false</key>
  <key2>false</key2>
  <key3>false</key3>
  <gravity>false</gravity>
  <performance>true</performance>
  <startedSaveFile>false</startedSaveFile>
  <red>true</red>
  <green>true</green>
  <blue>true</blue>
  <yellow>true</yellow>
  <pink>true</pink>
  <orange>true</orange>
  <face>false</face>
  <currentFace>0</currentFace>
  <kills>0</kills>
  <distanceTravelled>0</distanceTravelled>
  <totalScore>0</totalScore>
  <pull>true</pull>
  <currentEventIteration>0</currentEventIteration>
  <eventIteration>0</eventIteration>
  <eventKills>0</eventKills>
  <desiredEventKills>1500</desiredEventKills>
</PlayerSave>)";

// A last line without a line break still counts, and a final line break adds no empty line, so the
// result does not tell whether the text ended with one.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Ends every line with a line break, the last one too. The writer's text has none at its end, so
// it has to be dropped before a comparison with the writer's output.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Picks values that need a special form in the text: a negative number, a real with an exponent,
// fractions, a shape full of markup characters, and false where the default is true. Fields not
// set here keep their defaults.
PlayerSave changedRecord() {
    PlayerSave record;
    record.highScore = 98765;
    record.money = -3;
    record.xp = 52137720.0f;
    record.currentColor = {0.9765f, 0.572f, 1.0f, 0.5f};
    record.sensitivity = 4;
    record.comboUpgrade = 9;
    record.love = true;
    record.currentShape = "<heart & \"soul\">";
    record.currentShapeInt = 4;
    record.performance = false;
    record.pink = false;
    record.eventKills = 1499;
    return record;
}

void expectSameRecord(const PlayerSave& a, const PlayerSave& b) {
    EXPECT_EQ(SaveWriter::write(a), SaveWriter::write(b));
}

TEST(SaveText, NewRecordIsWrittenExactly) {
    const std::string text = SaveWriter::write(PlayerSave{});
    EXPECT_EQ(text, kDefaultText);
    EXPECT_EQ(linesOf(text).size(), 59u);
    // The line count would be the same with a final line break, so its absence is checked by
    // itself.
    EXPECT_NE(text.back(), '\n');
}

TEST(SaveText, ChangedValuesTakeTheirFormsAndReadBack) {
    const PlayerSave record = changedRecord();
    const std::string text = SaveWriter::write(record);
    // The search includes the line breaks and the indentation, so it matches a whole line and not
    // a part of one.
    EXPECT_NE(text.find("\n  <money>-3</money>\n"), std::string::npos);
    // 52137720 needs only the seven digits 5213772, and from 1e7 on such a value is written with
    // an exponent.
    EXPECT_NE(text.find("\n  <xp>5.213772E+07</xp>\n"), std::string::npos);
    EXPECT_NE(text.find("\n    <r>0.9765</r>\n    <g>0.572</g>\n    <b>1</b>\n    <a>0.5</a>\n"),
              std::string::npos);
    // Only <, > and & are escaped in element text; the quotes stay as they are.
    EXPECT_NE(text.find("\n  <currentShape>&lt;heart &amp; \"soul\"&gt;</currentShape>\n"),
              std::string::npos);
    // The text declares utf-16 but is passed in as single bytes. The reader has to accept its own
    // writer's text in this form.
    const Game::SaveReadResult read = SaveReader::read(text);
    ASSERT_TRUE(read.readable);
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.record.xp, 52137720.0f);
    EXPECT_EQ(read.record.currentShape, "<heart & \"soul\">");
    expectSameRecord(read.record, record);
}

TEST(SaveText, ReadingToleratesOrderUnknownsCommentsAndMissingFields) {
    std::vector<std::string> lines = linesOf(SaveWriter::write(changedRecord()));
    // The field lines between the root's tags, colour kept as one block.
    std::vector<std::vector<std::string>> blocks;
    // Starts after the declaration and the root's opening tag, and stops before its closing tag.
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) {
        if (lines[i] == "  <currentColor>") {
            // Six lines belong together: the opening tag, the four components and the closing tag.
            // Shuffled one by one they would no longer be well-formed.
            blocks.emplace_back(lines.begin() + static_cast<long>(i),
                                lines.begin() + static_cast<long>(i) + 6);
            // Together with the loop's own step this moves on by the six lines of the colour.
            i += 5;
        } else {
            blocks.push_back({lines[i]});
        }
    }
    // The seed is fixed, so a failure comes back with the same order on the next run.
    std::mt19937 random(3);
    std::shuffle(blocks.begin(), blocks.end(), random);
    // The lookalikes stand before the real fields on purpose: money inside an unknown element,
    // Money with a capital, and money in another namespace. The first money wins, so if one of
    // them were taken for the field, the real -3 would be skipped as a repeat and the comparison
    // would fail.
    std::vector<std::string> shuffled = {
        "<PlayerSave a=\"1\">", "  <!-- moved about -->", "  <unknownField><money>5</money></unknownField>",
        "  <Money>7</Money>", "  <xsd:money xmlns:xsd=\"urn:other\">8</xsd:money>"};
    for (const auto& block : blocks) {
        shuffled.insert(shuffled.end(), block.begin(), block.end());
    }
    shuffled.push_back("</PlayerSave>");
    const Game::SaveReadResult read = SaveReader::read(joined(shuffled));
    ASSERT_TRUE(read.readable) << read.error;
    EXPECT_TRUE(read.problems.empty());
    expectSameRecord(read.record, changedRecord());

    // A text from before a field existed reads it at its default.
    std::vector<std::string> older = linesOf(kDefaultText);
    // Removes the line only if it matches to the letter, indentation included.
    std::erase(older, "  <desiredEventKills>1500</desiredEventKills>");
    // The new value also has spaces around it and a plus sign, both of which the reader accepts.
    std::replace(older.begin(), older.end(), std::string("  <money>0</money>"),
                 std::string("  <money> +42 </money>"));
    const Game::SaveReadResult oldRead = SaveReader::read(joined(older));
    EXPECT_EQ(oldRead.record.desiredEventKills, 1500);
    EXPECT_EQ(oldRead.record.money, 42);
}

TEST(SaveText, ColourComponentsMissingAreZeroAndRepeatsAreSkipped) {
    const Game::SaveReadResult read =
        SaveReader::read("<PlayerSave><currentColor><r>0.5</r><g>1</g><b>0.25</b><r>0.75</r></currentColor>"
                         "<money>5</money><money>6</money><performance>0</performance></PlayerSave>");
    ASSERT_TRUE(read.readable);
    // The second r, 0.75, is skipped. The missing a becomes 0 and not the 1 of a new record,
    // because a currentColor element that is present replaces the whole default colour.
    EXPECT_EQ(read.record.currentColor, (Game::Color{0.5f, 1.0f, 0.25f, 0.0f}));
    EXPECT_EQ(read.record.money, 5);
    // The default is true, so false can only come from reading the 0.
    EXPECT_FALSE(read.record.performance);
    // A field missing altogether keeps its default, unlike a missing colour component.
    EXPECT_EQ(read.record.juice, 15);
    const Game::SaveReadResult empty = SaveReader::read("<PlayerSave><currentColor/></PlayerSave>");
    EXPECT_EQ(empty.record.currentColor, (Game::Color{0.0f, 0.0f, 0.0f, 0.0f}));
}

TEST(SaveText, BadValuesKeepTheirDefaultsAndAreNamedWithTheirLine) {
    const Game::SaveReadResult read = SaveReader::read("<PlayerSave>\n"
                                                       "  <money>12</money>\n"
                                                       "  <juice>lots</juice>\n"
                                                       "  <performance>yes</performance>\n"
                                                       "  <currentColor>\n"
                                                       "    <r>0.5</r>\n"
                                                       "    <g>green</g>\n"
                                                       "  </currentColor>\n"
                                                       "  <xp>1e3</xp>\n"
                                                       "  <kills><n>3</n></kills>\n"
                                                       "</PlayerSave>");
    ASSERT_TRUE(read.readable);
    EXPECT_EQ(read.record.money, 12);
    EXPECT_EQ(read.record.xp, 1000.0f);
    EXPECT_EQ(read.record.juice, 15);
    EXPECT_TRUE(read.record.performance);
    // One bad component drops the whole colour: the valid r of 0.5 is not kept either.
    EXPECT_EQ(read.record.currentColor, PlayerSave{}.currentColor);
    // Stops the test here if the count is wrong, as the loop below indexes four entries.
    ASSERT_EQ(read.problems.size(), 4u);
    const std::pair<int, std::string> expected[] = {
        {3, "juice"}, {4, "performance"}, {7, "currentColor.g"}, {10, "kills"}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(read.problems[i].line, expected[i].first);
        EXPECT_EQ(read.problems[i].field, expected[i].second);
    }
    // The problem carries the text as it was found.
    EXPECT_EQ(read.problems[0].value, "lots");
}

TEST(SaveText, DeeplyNestedUnknownElementsAreSkipped) {
    std::string text = "<PlayerSave><money>3</money>";
    // At 200000 levels, a reader that called itself once per level would risk running out of
    // stack. The kills element after the nest shows that the reader finds its way back to the
    // root's level.
    for (int i = 0; i < 200000; ++i) {
        text += "<deep>";
    }
    for (int i = 0; i < 200000; ++i) {
        text += "</deep>";
    }
    text += "<kills>4</kills></PlayerSave>";
    const Game::SaveReadResult read = SaveReader::read(text);
    ASSERT_TRUE(read.readable);
    EXPECT_EQ(read.record.money, 3);
    EXPECT_EQ(read.record.kills, 4);
}

TEST(SaveText, UnreadableTextsAreRefusedWhole) {
    // The text with a zero byte gives its length, 12 + 1 + 13 = 26, because a plain literal would
    // be cut off at the zero.
    std::vector<std::string> table = {
        "",
        "<PlayerSave><money>5</money>",
        "<Other><money>5</money></Other>",
        "<PlayerSave xmlns=\"urn:elsewhere\"><money>5</money></PlayerSave>",
        "<p:PlayerSave xmlns:p=\"urn:p\"/>",
        std::string("<PlayerSave>\0</PlayerSave>", 26),
        "\x89PNG\r\n\x1A\n binary",
    };
    // The padding alone fills the limit, so the 25 bytes of the two tags push this otherwise
    // well-formed text over it.
    table.push_back("<PlayerSave>" + std::string(SaveReader::kMaxTextBytes, ' ') + "</PlayerSave>");
    for (const std::string& text : table) {
        const Game::SaveReadResult read = SaveReader::read(text);
        EXPECT_FALSE(read.readable) << text;
        EXPECT_FALSE(read.error.empty());
        // A line number is given even for the empty text, so a message can always name one.
        EXPECT_GE(read.errorLine, 1);
        // Several of these texts hold a money of 5, which must not reach the record.
        expectSameRecord(read.record, PlayerSave{});
    }
}

TEST(SaveText, AWrongRootIsNamedWithItsNamespace) {
    // The namespace is mentioned only when the root has one. The prefix is shown as written, since
    // a matching local name alone would make the message puzzling.
    const std::pair<const char*, const char*> table[] = {
        {"<Other/>", "the root element is Other, not PlayerSave"},
        {"<PlayerSave xmlns=\"urn:elsewhere\"/>",
         "the root element is PlayerSave in the namespace \"urn:elsewhere\", not PlayerSave in no namespace"},
        {"<p:PlayerSave xmlns:p=\"urn:p\"/>",
         "the root element is p:PlayerSave in the namespace \"urn:p\", not PlayerSave in no namespace"},
    };
    for (const auto& [text, error] : table) {
        const Game::SaveReadResult read = SaveReader::read(text);
        EXPECT_FALSE(read.readable);
        EXPECT_EQ(read.error, error);
    }
}

TEST(SaveText, ANilShapeIsNullAndIsWrittenBackAsNoElement) {
    // Has to equal the line in the default text exactly; otherwise the replacement below would
    // change nothing.
    const std::string shapeLine = "  <currentShape>ball</currentShape>";
    struct Case {
        const char* what;
        std::string element;
        Game::NullableString shape;
    };
    // What counts is the namespace that the prefix stands for, not the prefix itself: i:nil works
    // when i is bound to the schema instance namespace, and xsi:nil does not when xsi is bound
    // elsewhere.
    const Case cases[] = {
        {"nil on the root's xsi prefix", "<currentShape xsi:nil=\"true\" />", Game::NullableString::null()},
        {"nil given as 1, with text inside", "<currentShape xsi:nil=\" 1 \">cube</currentShape>",
         Game::NullableString::null()},
        {"nil on another prefix of the same namespace",
         "<currentShape i:nil=\"true\" xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" />",
         Game::NullableString::null()},
        {"nil false", "<currentShape xsi:nil=\"false\">cube</currentShape>", "cube"},
        {"nil in no namespace is just an attribute", "<currentShape nil=\"true\">cube</currentShape>",
         "cube"},
        {"xsi bound elsewhere on the element",
         "<currentShape xsi:nil=\"true\" xmlns:xsi=\"urn:other\">heart</currentShape>", "heart"},
        {"an empty element is the empty string, not null", "<currentShape />", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> lines = linesOf(kDefaultText);
        std::replace(lines.begin(), lines.end(), shapeLine, "  " + c.element);
        const Game::SaveReadResult read = SaveReader::read(joined(lines));
        ASSERT_TRUE(read.readable) << read.error;
        EXPECT_TRUE(read.problems.empty());
        EXPECT_EQ(read.record.currentShape, c.shape);
        // Null and the empty string differ here: the empty string is a value, while null leaves
        // out the element.
        if (c.shape.isNull()) {
            // Written back with no currentShape element at all: the default text less that one line.
            std::vector<std::string> expected = linesOf(kDefaultText);
            std::erase(expected, shapeLine);
            std::string text = joined(expected);
            // Drops the line break that joined put after the closing tag.
            text.pop_back();
            EXPECT_EQ(SaveWriter::write(read.record), text);
        }
    }
    // A nil that is neither true nor false makes the whole field bad: the text "cube" is not used
    // and the default stays.
    const Game::SaveReadResult bad =
        SaveReader::read("<PlayerSave xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                         "<currentShape xsi:nil=\"maybe\">cube</currentShape></PlayerSave>");
    ASSERT_EQ(bad.problems.size(), 1u);
    EXPECT_EQ(bad.problems[0].field, "currentShape");
    EXPECT_EQ(bad.record.currentShape, "ball");
}

// The text in another encoding, converted by the C library (independently of the game's reader).
std::string encoded(const std::string& utf8, const char* encoding) {
    iconv_t converter = iconv_open(encoding, "UTF-8");
    // iconv_open reports failure with -1 cast to its handle type, not with null.
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1)) << encoding;
    std::string in = utf8;
    // Four bytes for each input byte is more than enough: UTF-16 needs at most two for each byte
    // of UTF-8, and the single-byte encodings at most one.
    std::string out(utf8.size() * 4 + 8, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    // The call moves the pointers on and counts both sizes down, so outLeft ends as the room not
    // used.
    EXPECT_NE(iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(converter);
    // Ten ASCII letters to UTF-16LE, for example: the buffer has 48 bytes, 28 are left over, and
    // 20 remain.
    out.resize(out.size() - outLeft);
    return out;
}

TEST(SaveText, TextsInAPeersEncodingReadAsTheSameRecord) {
    struct Case {
        const char* encoding;
        const char* declared;
        const char* bom;
        const char* shape;
    };
    // Each shape uses only characters its encoding has. The euro sign is not in ISO-8859-1, so
    // that row has a half sign instead; in windows-1252 the euro sign and the curly quotes tell
    // the two encodings apart.
    for (const Case& c :
         {Case{"UTF-16LE", "utf-16", "\xFF\xFE", "\xE2\x82\xAC caf\xC3\xA9"},
          Case{"UTF-16BE", "utf-16", "\xFE\xFF", "\xE2\x82\xAC caf\xC3\xA9"},
          Case{"ISO-8859-1", "ISO-8859-1", "", "caf\xC3\xA9 \xC2\xBD"},
          Case{"WINDOWS-1252", "windows-1252", "", "\xE2\x82\xAC caf\xC3\xA9 \xE2\x80\x9Cx\xE2\x80\x9D"}}) {
        SCOPED_TRACE(c.encoding);
        PlayerSave record = changedRecord();
        record.currentShape = c.shape;
        std::string text = SaveWriter::write(record);
        // The first match is the one in the declaration, which starts the text.
        text.replace(text.find("utf-16"), 6, c.declared);
        // The encodings with a named byte order get no mark from the conversion, so it is put in
        // front here. For the single-byte ones it is empty.
        const std::string bytes = c.bom + encoded(text, c.encoding);
        // Makes sure that the conversion changed something; otherwise the case would repeat the
        // plain round trip.
        ASSERT_NE(bytes, text);
        const Game::SaveReadResult read = SaveReader::read(bytes);
        ASSERT_TRUE(read.readable) << read.error;
        EXPECT_TRUE(read.problems.empty());
        expectSameRecord(read.record, record);
    }
}

} // namespace
