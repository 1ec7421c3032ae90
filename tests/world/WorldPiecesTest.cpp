// The links between world pieces: a layout whose pieces refer to one another correctly passes, and
// each broken link is refused with the file, the line and the entry named.

#include "world/WorldPieces.h"
#include "world/CourseMap.h"
#include "world/WorldLayout.h"

#include <gtest/gtest.h>

namespace {

// A small world in which every link holds.
const char* const kGoodWorld = R"(spot name=deep x=4000 y=5
key nr=1 x=10 y=2
keyHole nr=1 x=30 y=4 width=2 height=10 portal=vault
portal name=vault x=40 y=0 to=ember
portal x=90 y=0 to=deep
homePortal to=deep
gate shape=cube x=60 y=4 width=2 height=10
arena x=100 y=20 enemies=Enemy rows=2 columns=3 spacing=3
course name=ember x=200 y=3000 cell=2 exit=deep
courseRow course=ember cells=s......o
courseRow course=ember cells=gg~~^ggg
)";

// The rules nearly every case here runs under: two enemy template names, with keySources left as
// it is by default. The refusal of enemies=Dragon further down quotes both names in this order, so
// changing the list changes that expected message.
World::WorldPieceRules rules() {
    World::WorldPieceRules r;
    r.enemyTemplates = {"Enemy", "SpikeEnemy"};
    return r;
}

// Parses and checks; returns the error ("" when the layout passes both).
std::string check(const std::string& text, const World::WorldPieceRules& r = rules()) {
    std::string error;
    // The layout comes from the string itself; "world.txt" is the label that the expected messages
    // start with. Line numbers in those messages therefore count from 1 within the text of the
    // case.
    const auto layout = World::parseWorldLayout(text, World::worldPieceSchema(), "world.txt", error);
    // A failed parse leaves no layout to look into, so its message is returned before the link
    // check can dereference it.
    if (!layout) {
        return error;
    }
    // The returned bool is dropped on purpose: the callers compare the text, and a layout that
    // passes has to leave it empty.
    World::checkWorldPieces(*layout, r, "world.txt", error);
    return error;
}

// Covers the accepted forms at once: a portal leading to a course (ember) and one leading to a
// spot (deep), a portal with no name, and a key hole whose nr and portal both find their partner.
// Without it, a checker that refused everything could still satisfy many of the cases below.
TEST(WorldPieces, AWorldWhosePiecesLinkUpPasses) {
    EXPECT_EQ(check(kGoodWorld), "");
}

TEST(WorldPieces, BrokenLinksAreRefusedWithTheirLineAndEntry) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"key nr=1 x=0 y=0\nkeyHole nr=2 x=5 y=0 width=1 height=4\n",
         "world.txt:2: keyHole: no key with nr=2 exists to open it"},
        {"keyHole nr=1 x=5 y=0 width=1 height=4\n", "world.txt:1: keyHole: no key with nr=1 exists"},
        {"spot name=home x=0 y=0\nportal x=3 y=0 to=hmoe\n",
         "world.txt:2: portal: to=hmoe is no spot or course of this world"},
        {"homePortal to=nowhere\n", "world.txt:1: homePortal: to=nowhere is no spot or course"},
        {"key nr=1 x=0 y=0\nkeyHole nr=1 x=5 y=0 width=1 height=4 portal=missing\n",
         "world.txt:2: keyHole: portal=missing is no portal of this world"},
        {"spot name=a x=0 y=0\nspot name=a x=1 y=0\n", "world.txt:2: spot: the name \"a\" is taken"},
        {"spot name=a x=0 y=0\nportal name=p x=1 y=0 to=a\nportal name=p x=2 y=0 to=a\n",
         "world.txt:3: portal: the name \"p\" is taken by another portal"},
        {"key nr=1 x=0 y=0\nspot name=a x=0 y=0\nportal name=p x=1 y=0 to=a\n"
         "keyHole nr=1 x=5 y=0 width=1 height=4 portal=p\nkeyHole nr=1 x=7 y=0 width=1 height=4 portal=p\n",
         "world.txt:5: keyHole: the portal \"p\" is behind another key hole"},
        {"key nr=1.5 x=0 y=0\n", "world.txt:1: key: nr must be a whole number"},
        {"gate shape=Cube x=0 y=0 width=1 height=4\n", "world.txt:1: gate: shape must be one of ball, cube"},
        {"arena x=0 y=0 enemies=Dragon rows=1 columns=1 spacing=2\n",
         "world.txt:1: arena: enemies must be one of Enemy, SpikeEnemy, got \"Dragon\""},
        {"arena x=0 y=0 enemies=Enemy rows=0 columns=1 spacing=2\n",
         "world.txt:1: arena: rows must be a whole number from 1 to 50, got 0"},
        {"arena x=0 y=0 enemies=Enemy rows=1 columns=1000000 spacing=2\n",
         "world.txt:1: arena: columns must be a whole number from 1 to 50, got 1000000"},
        {"key nr=4 x=0 y=0\n", "world.txt:1: key: nr must be a whole number from 1 to 3, got 4"},
        {"courseRow course=ember cells=s.o\n", "world.txt:1: courseRow: course=ember is no course"},
        {"spot name=a x=0 y=0\ncourse name=c x=0 y=0 cell=2 exit=a\ncourseRow course=c cells=s.x.o\n",
         "world.txt:3: courseRow: unknown cell 'x'"},
        {"spot name=a x=0 y=0\ncourse name=c x=0 y=0 cell=2 exit=a\ncourseRow course=c cells=..o\n",
         "world.txt:2: course: c: needs exactly one start cell 's' in its rows, found 0"},
        {"spot name=a x=0 y=0\ncourse name=c x=0 y=0 cell=2 exit=a\ncourseRow course=c cells=s.s.o\n",
         "world.txt:2: course: c: needs exactly one start cell 's' in its rows, found 2"},
        {"spot name=a x=0 y=0\ncourse name=c x=0 y=0 cell=2 exit=a\ncourseRow course=c cells=s...\n",
         "world.txt:2: course: c: needs a portal out"},
        {"course name=c x=0 y=0 cell=2 exit=lost\ncourseRow course=c cells=s.o\n",
         "world.txt:1: course: exit=lost is no spot or course"},
        {"spot name=a x=0 y=0\ncourse name=c x=0 y=0 cell=0 exit=a\ncourseRow course=c cells=s.o\n",
         "world.txt:2: course: cell must be from 0.01 to 100000, got 0"},
        {"homePortal to=a\nhomePortal to=a\n", "\"homePortal\" appears 2 times"},
    };
    // An expected message may be just the start of the real one, hence find rather than equality.
    // A layout wrongly accepted gives "", which contains none of the messages and so fails too.
    // EXPECT lets the remaining cases run after a failure.
    for (const auto& c : cases) {
        const std::string error = check(c.text);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\ngot: " << error;
    }
}

// A course "c" leading to spot "a", its first row a start and a portal out (lines 1 to 3), then
// `rows` rows of `row` each.
std::string courseOf(int rows, const std::string& row) {
    std::string text =
        "spot name=a x=0 y=0\ncourse name=c x=0 y=0 cell=2 exit=a\ncourseRow course=c cells=s.o\n";
    for (int i = 0; i < rows; ++i) {
        text += "courseRow course=c cells=" + row + "\n";
    }
    return text;
}

// Each arena is one line of 50 x 50 = 2,500 enemies, with rows and columns both at their largest
// allowed value, so going further takes more arenas. The step of 200 exceeds 50 columns x 3
// spacing.
std::string arenas(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += "arena x=" + std::to_string(i * 200) + " y=20 enemies=Enemy rows=50 columns=50 spacing=3\n";
    }
    return text;
}

// Needed for patterns of several characters, since the std::string fill constructor repeats just
// one: "g~" 500 times gives 1,000 cells in which no two neighbours match.
std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Every text runs on past the line that breaks its bound (120 rows where the 100th is refused, 4
// arenas where the third is), so a check that reported the last line instead would fail.
TEST(WorldPieces, WhatALayoutWouldBuildIsBoundedAtTheLineThatPassesTheBound) {
    const std::string cells = "the courses would hold more than 100000 cells";
    const std::string pieces = "the world would be built of more than 20000 pieces";
    const std::string bodies = "the world would hold more than 5000 bodies";
    // The texts are built at run time, so the struct owns them as std::string; a const char* into
    // a temporary would dangle.
    const struct {
        std::string text;
        std::string message;
    } cases[] = {
        // 3 cells, then 1,000 a row: row 100 (line 103) passes 100,000.
        {courseOf(120, std::string(1000, '.')), "world.txt:103: courseRow: " + cells},
        // Ground and lava by turns are 1,000 runs a row; with the spot, the course and the portal out,
        // row 20 (line 23) makes 20,003 pieces.
        {courseOf(30, repeated("g~", 500)), "world.txt:23: courseRow: " + pieces},
        // Each arena holds 2,500 enemies: the third passes 5,000.
        {arenas(4), "world.txt:3: arena: " + bodies},
        // Every spike is an enemy of its own; the portal out is a body too: 1 + 5 x 1,000.
        {courseOf(8, std::string(1000, '^')), "world.txt:8: courseRow: " + bodies},
        // Portals out as well.
        {courseOf(8, std::string(1000, 'o')), "world.txt:8: courseRow: " + bodies},
    };
    for (const auto& c : cases) {
        const std::string error = check(c.text);
        // Prints the expected message rather than the layout, which can run to more than 100,000
        // characters.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.message << "\ngot: " << error;
    }
}

// The bounds are inclusive: two arenas make exactly 5,000 bodies, and one more body would be
// refused.
TEST(WorldPieces, AWorldAtTheBoundsPasses) {
    // 5,000 enemies; and 100,000 cells in a course, its air and long runs of ground few pieces.
    EXPECT_EQ(check(arenas(2)), "");
    // 3 cells + 99 x 1,000 + 997 = 100,000 exactly. Rows of 3, 1,000 and 997 cells also show that
    // the rows of a course may differ in length.
    EXPECT_EQ(check(courseOf(99, std::string(500, 'g') + std::string(500, '.')) +
                    "courseRow course=c cells=" + std::string(997, '~') + "\n"),
              "");
}

TEST(WorldPieces, AKeyDroppedByAnotherPieceOpensItsKeyHole) {
    World::WorldPieceRules withBoss = rules();
    // Names a piece kind and the property of it that holds a key number, so dropsKey=3 counts like
    // a key with nr=3.
    withBoss.keySources.emplace_back("dropper", "dropsKey");
    const std::string text = "keyHole nr=3 x=5 y=0 width=1 height=4\n";
    std::string error;
    // Works on a local copy, extended with the dropper kind, and both layouts are parsed with it.
    // The refusal that follows can then come only from the absent key.
    std::vector<World::PieceSchema> schema = World::worldPieceSchema();
    schema.push_back({"dropper", {"dropsKey"}, 0, 1});
    const auto without = World::parseWorldLayout(text, schema, "world.txt", error);
    ASSERT_TRUE(without) << error;
    EXPECT_FALSE(World::checkWorldPieces(*without, withBoss, "world.txt", error));
    // The same key hole with a dropper put in front. The error string still holds the earlier
    // refusal, so success is judged by the return values, not by an empty string.
    const auto with = World::parseWorldLayout("dropper dropsKey=3\n" + text, schema, "world.txt", error);
    ASSERT_TRUE(with) << error;
    EXPECT_TRUE(World::checkWorldPieces(*with, withBoss, "world.txt", error)) << error;
}

TEST(CourseMap, RowsBecomeRunsOfCellsPlacedFromTheTopLeftCorner) {
    std::string error;
    const auto layout = World::parseWorldLayout(kGoodWorld, World::worldPieceSchema(), "world.txt", error);
    ASSERT_TRUE(layout) << error;
    const auto maps = World::courseMaps(*layout);
    // ASSERT rather than EXPECT, because front() on an empty vector is undefined; the size checks
    // before the indexed runs below serve the same purpose.
    ASSERT_EQ(maps.size(), 1u);
    const World::CourseMap& ember = maps.front();
    // Cells of 2 units from (200, 3000) down and to the right: row 0 spans y 3000..2998.
    ASSERT_TRUE(ember.start());
    // The start is the centre of its cell, not the corner: column 0 gives 200 + 2 / 2 = 201, and
    // row 0 gives 3000 - 2 / 2 = 2999, as y falls with each row.
    EXPECT_FLOAT_EQ(ember.start()->x, 201.0f);
    EXPECT_FLOAT_EQ(ember.start()->y, 2999.0f);
    // Row 1 is gg~~^ggg: ground in columns 0 to 1, lava in 2 to 3, a spike in 4, ground again in 5
    // to 7. The gap splits the ground into two runs, listed left to right.
    const auto ground = ember.runs('g');
    ASSERT_EQ(ground.size(), 2u);
    EXPECT_EQ(ground[0].length, 2);
    EXPECT_EQ(ground[1].column, 5);
    EXPECT_EQ(ground[1].length, 3);
    // Columns 5 to 7 of row 1: x 210..216, y 2998..2996.
    EXPECT_FLOAT_EQ(ember.centre(ground[1]).x, 213.0f);
    EXPECT_FLOAT_EQ(ember.centre(ground[1]).y, 2997.0f);
    // Three cells of 2 units each: the width covers the whole run, not a single cell.
    EXPECT_FLOAT_EQ(ember.size(ground[1]).x, 6.0f);
    const auto lava = ember.runs('~');
    ASSERT_EQ(lava.size(), 1u);
    EXPECT_EQ(lava[0].column, 2);
    EXPECT_EQ(lava[0].length, 2);
    ASSERT_EQ(ember.runs('o').size(), 1u);
    // Columns count from 0, so the last of the eight cells in row 0 is column 7.
    EXPECT_EQ(ember.runs('o')[0].column, 7);
}

} // namespace
