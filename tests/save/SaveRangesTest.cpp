// Values a hand-edited save may hold that the game never writes: `save check` keeps the text as it
// is and warns about each one by its field; a save the game wrote warns about nothing.

#include "save/SaveRanges.h"
#include "save/SaveCommands.h"
#include "save/SaveWriter.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace {

struct AbsurdRow {
    std::string element;
    std::string value;
    std::string warnedField;
};

std::vector<AbsurdRow> absurdRows() {
    std::ifstream in(testsupport::testDataDir() / "absurd_save_values.tsv");
    std::vector<AbsurdRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        AbsurdRow row;
        std::getline(fields, row.element, '\t');
        std::getline(fields, row.value, '\t');
        std::getline(fields, row.warnedField, '\t');
        rows.push_back(row);
    }
    return rows;
}

// The default record's text with one element's content replaced.
std::string textWith(const AbsurdRow& row) {
    const std::regex element("<" + row.element + ">[^<]*</" + row.element + ">");
    return std::regex_replace(Game::SaveWriter::write(Game::PlayerSave{}), element,
                              "<" + row.element + ">" + row.value + "</" + row.element + ">",
                              std::regex_constants::format_first_only);
}

TEST(SaveRanges, CheckKeepsAbsurdValuesAndWarnsNamingTheField) {
    const std::vector<AbsurdRow> rows = absurdRows();
    ASSERT_GE(rows.size(), 40u) << "the table of absurd values was not found";
    for (const AbsurdRow& row : rows) {
        SCOPED_TRACE(row.element + "=" + row.value);
        const std::string text = textWith(row);
        ASSERT_NE(text, Game::SaveWriter::write(Game::PlayerSave{}));
        std::istringstream in(text);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(runSaveCheck("-", in, out, err), 0);
        EXPECT_EQ(out.str(), text) << "the value must be stored as it is";
        const std::string said = err.str();
        if (row.warnedField == "-") {
            EXPECT_EQ(said, "");
        } else {
            EXPECT_NE(said.find("<stdin>: warning: field " + row.warnedField + ": "), std::string::npos)
                << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        }
    }
}

TEST(SaveRanges, WhatTheGameWritesWarnsAboutNothing) {
    Game::PlayerSave s;
    EXPECT_TRUE(Game::SaveRanges::check(s).empty());
    // Every upgrade at the shop's top level, every setting at its ends, a big but real progress.
    s.juiceUpgrade = s.slowmoUpgrade = s.comboUpgrade = s.speedUpgrade = s.missileUpgrade = 9;
    s.missileBounceUpgrade = s.splitUpgrade = s.autoUpgrade = s.explosionUpgrade = 9;
    s.sensitivity = 4;
    s.difficulty = 2;
    s.currentShapeInt = 5;
    s.currentShape = "blob";
    s.eventKills = 1500;
    s.money = s.kills = s.deaths = s.totalScore = s.highScore = s.distanceTravelled = 2147483647;
    s.xp = 52137720.0f;
    s.currentColor = {1.0f, 0.0f, 0.5f, 1.0f};
    EXPECT_TRUE(Game::SaveRanges::check(s).empty());
}

} // namespace
