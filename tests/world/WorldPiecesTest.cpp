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

// The enemy templates an arena may name. They are listed here rather than read from the game's
// scene, and their order is the order in which a refusal quotes them: "one of Enemy, SpikeEnemy".
World::WorldPieceRules rules() {
    World::WorldPieceRules r;
    r.enemyTemplates = {"Enemy", "SpikeEnemy"};
    return r;
}

// Parses and checks; returns the error ("" when the layout passes both).
std::string check(const std::string& text, const World::WorldPieceRules& r = rules()) {
    // Starts empty and is written by either stage, so one string serves as the verdict of both.
    std::string error;
    const auto layout = World::parseWorldLayout(text, World::worldPieceSchema(), "world.txt", error);
    // Without a parsed layout there is nothing to link up, so the parser's own message is the
    // result.
    if (!layout) {
        return error;
    }
    // The returned verdict is dropped on purpose of brevity: callers judge by the text alone,
    // which relies on a refusal leaving a message and a pass leaving none.
    World::checkWorldPieces(*layout, r, "world.txt", error);
    return error;
}

TEST(WorldPieces, AWorldWhosePiecesLinkUpPasses) {
    EXPECT_EQ(check(kGoodWorld), "");
}

TEST(WorldPieces, BrokenLinksAreRefusedWithTheirLineAndEntry) {
    const struct {
        const char* text;
        // A part of the expected error, not all of it; several entries stop before the end of the
        // sentence.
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
    for (const auto& c : cases) {
        const std::string error = check(c.text);
        // An empty error contains none of the messages, so a broken layout that is let through
        // fails here too.
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << "\ngot: " << error;
    }
}

// The same key hole is checked twice under the same rules and schema, so the dropper entry alone
// decides the outcome.
TEST(WorldPieces, AKeyDroppedByAnotherPieceOpensItsKeyHole) {
    World::WorldPieceRules withBoss = rules();
    // A further source of keys: the kind of piece, then the field that holds the number of the key
    // it gives.
    withBoss.keySources.emplace_back("dropper", "dropsKey");
    const std::string text = "keyHole nr=3 x=5 y=0 width=1 height=4\n";
    std::string error;
    std::vector<World::PieceSchema> schema = World::worldPieceSchema();
    // The extra kind goes into this test's own copy of the schema, so that the parser knows the
    // entry and its field.
    schema.push_back({"dropper", {"dropsKey"}, 0, 1});
    const auto without = World::parseWorldLayout(text, schema, "world.txt", error);
    ASSERT_TRUE(without) << error;
    EXPECT_FALSE(World::checkWorldPieces(*without, withBoss, "world.txt", error));
    const auto with = World::parseWorldLayout("dropper dropsKey=3\n" + text, schema, "world.txt", error);
    ASSERT_TRUE(with) << error;
    EXPECT_TRUE(World::checkWorldPieces(*with, withBoss, "world.txt", error)) << error;
}

TEST(CourseMap, RowsBecomeRunsOfCellsPlacedFromTheTopLeftCorner) {
    std::string error;
    const auto layout = World::parseWorldLayout(kGoodWorld, World::worldPieceSchema(), "world.txt", error);
    ASSERT_TRUE(layout) << error;
    const auto maps = World::courseMaps(*layout);
    // Must hold before front() is called, since the list would otherwise be empty.
    ASSERT_EQ(maps.size(), 1u);
    const World::CourseMap& ember = maps.front();
    // Cells of 2 units from (200, 3000) down and to the right: row 0 spans y 3000..2998.
    ASSERT_TRUE(ember.start());
    // The start is the middle of its cell, not the corner: column 0 gives 200 + 1, row 0 gives
    // 3000 - 1.
    EXPECT_FLOAT_EQ(ember.start()->x, 201.0f);
    EXPECT_FLOAT_EQ(ember.start()->y, 2999.0f);
    // Row 1 is gg~~^ggg: the lava and the spike part its ground into columns 0 to 1 and 5 to 7, so
    // neighbouring cells merge only while the letter stays the same.
    const auto ground = ember.runs('g');
    ASSERT_EQ(ground.size(), 2u);
    EXPECT_EQ(ground[0].length, 2);
    EXPECT_EQ(ground[1].column, 5);
    EXPECT_EQ(ground[1].length, 3);
    // Columns 5 to 7 of row 1: x 210..216, y 2998..2996.
    EXPECT_FLOAT_EQ(ember.centre(ground[1]).x, 213.0f);
    // Row 1 lies one cell lower: 3000 - 1.5 * 2.
    EXPECT_FLOAT_EQ(ember.centre(ground[1]).y, 2997.0f);
    // Three cells of 2 units each.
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
