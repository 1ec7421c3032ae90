// The world layout reader: good files parse, and every kind of mistake names its line and entry.

#include "world/WorldLayout.h"
#include "game/SampleScene.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Each entry gives a kind, its number keys, the least and most times it may appear, then its text
// keys and which keys may be left out. So "player" must appear exactly once, and a "sign" needs x
// and says but not font, which is listed both as a text and as optional.
const std::vector<World::PieceSchema> kSchema = {
    {"player", {"x", "y"}, 1, 1},
    {"lava", {"x", "y", "width", "height"}, 0, 10},
    {"sign", {"x"}, 0, 10, {"says", "font"}, {"font"}},
};

TEST(WorldLayout, ReadsPiecesWithCommentsAndBlankLines) {
    std::string error;
    const auto layout =
        World::parseWorldLayout("# the start\n\nplayer x=0 y=1e1  # spawn\nlava x=-50 y=-4 width=20 "
                                "height=2\nlava x=-90 y=-4 width=5 height=2\n",
                                kSchema, "world.txt", error);
    ASSERT_TRUE(layout) << error;
    EXPECT_FLOAT_EQ(layout->first("player")["y"], 10.0f);
    ASSERT_EQ(layout->all("lava").size(), 2u);
    EXPECT_FLOAT_EQ(layout->all("lava")[1]->operator[]("x"), -90.0f);
    EXPECT_EQ(layout->all("lava")[1]->line, 5);
}

// Unless the three mark bytes are dropped, they would stick to the first word and make "player" an
// unknown kind. A carriage return left in place would likewise end up in the last value of a line,
// here y and says.
TEST(WorldLayout, ReadsAFileAnEditorSavedWithAByteOrderMarkAndWindowsLineEnds) {
    std::string error;
    const auto layout = World::parseWorldLayout("\xEF\xBB\xBFplayer x=0 y=2\r\nsign x=4 says=hi\r\n", kSchema,
                                                "world.txt", error);
    ASSERT_TRUE(layout) << error;
    EXPECT_FLOAT_EQ(layout->first("player")["y"], 2.0f);
    EXPECT_EQ(layout->first("sign").text("says"), "hi");
}

// The second sign gives says before x, so keys are matched by name and not by their place in the
// schema.
TEST(WorldLayout, TextKeysKeepTheirTextAndOptionalKeysMayBeLeftOut) {
    std::string error;
    const auto layout = World::parseWorldLayout(
        "player x=0 y=0\nsign x=4 says=go.right~^ font=bold\nsign says=12 x=1\n", kSchema, "w.txt", error);
    ASSERT_TRUE(layout) << error;
    const auto signs = layout->all("sign");
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0]->text("says"), "go.right~^");
    EXPECT_EQ(signs[0]->text("font"), "bold");
    // A text that looks like a number stays a text; a left-out optional key is absent.
    EXPECT_EQ(signs[1]->text("says"), "12");
    EXPECT_FALSE(signs[1]->has("font"));
    EXPECT_TRUE(signs[1]->has("x"));
    EXPECT_FLOAT_EQ((*signs[1])["x"], 1.0f);
}

// Messages are matched as a part of the error, so some cases leave out the file and line. The
// missing player is expected without a line, because a wrong count belongs to the whole file and
// not to one entry. The word nan must be refused as well, though common number parsers accept it.
TEST(WorldLayout, MistakesNameTheLineAndTheEntry) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"player x=0 y=0\nlavva x=1 y=1 width=1 height=1\n", "world.txt:2: unknown piece \"lavva\""},
        {"player x=0 y=0\nlava x=1 y=1 width=wide height=1\n",
         "world.txt:2: lava: width must be a number, got \"wide\""},
        {"player x=0 y=0\nlava x=1 y=1 height=1\n", "world.txt:2: lava: missing width"},
        {"player x=0 y=0 z=3\n", "world.txt:1: player: unknown key \"z\""},
        {"player x=0 x=1 y=0\n", "world.txt:1: player: x given twice"},
        {"player x=0 y\n", "world.txt:1: player: expected key=value, got \"y\""},
        {"player x=nan y=0\n", "player: x must be a number"},
        {"lava x=1 y=1 width=1 height=1\n", "\"player\" appears 0 times, expected 1 to 1"},
        {"player x=0 y=0\nsign x=1\n", "world.txt:2: sign: missing says"},
        {"player x=0 y=0\nsign x=1 says=\n", "world.txt:2: sign: says is empty"},
        {"player x=0 y=0\nsign x=1 says=a says=b\n", "world.txt:2: sign: says given twice"},
        {"player x=0 y=0\nsign says=a\n", "world.txt:2: sign: missing x"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(World::parseWorldLayout(c.text, kSchema, "world.txt", error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

} // namespace

namespace {

// The shipped world's first lines, with one entry to be replaced.
const char* const kBase = "camera x=0 y=1 zoom=6\n"
                          "ground top=-3 from=-1000 segment=100 thickness=20\n"
                          "lava x=-2000 y=-9 width=2000 height=10\n";

// Returns the base text with the line of that number, counted from 1, swapped for the entry.
// withLine(2, ...) replaces the ground and keeps camera and lava, so an error in the entry must be
// reported at world.txt:2. A number outside 1 to 3 gives the base unchanged.
std::string withLine(int line, const std::string& entry) {
    std::istringstream in(kBase);
    std::string text;
    std::string current;
    for (int n = 1; std::getline(in, current); ++n) {
        // getline strips the line break, so it is put back to keep the entries apart and the
        // numbering intact.
        text += (n == line ? entry : current) + "\n";
    }
    return text;
}

// The refused number is quoted as it was written, 1e-30 or 3e38, not reformatted. 3e38 still fits
// a float, so it takes the range check to stop it. The hexadecimal cases stand for 16 and 64, both
// within their key's range, so they can fail only for their notation.
TEST(WorldLayout, NumbersOutsideTheirRangeOrNotPlainDecimalsAreRefusedWithTheEntryNamed) {
    const struct {
        int line;
        const char* entry;
        const char* message;
    } cases[] = {
        {2, "ground top=-3 from=-1000 segment=0 thickness=20",
         "world.txt:2: ground: segment must be from 1 to 10000, got 0"},
        {2, "ground top=-3 from=-1000 segment=1e-30 thickness=20",
         "ground: segment must be from 1 to 10000, got 1e-30"},
        {2, "ground top=-3 from=-1000 segment=3e38 thickness=20",
         "ground: segment must be from 1 to 10000, got 3e38"},
        {2, "ground top=-3 from=-1000 segment=-100 thickness=20",
         "ground: segment must be from 1 to 10000, got -100"},
        {2, "ground top=-3 from=3e38 segment=100 thickness=20",
         "world.txt:2: ground: from must be from -1000000 to 1000000, got 3e38"},
        {2, "ground top=-3e38 from=-1000 segment=100 thickness=20",
         "ground: top must be from -1000000 to 1000000"},
        {2, "ground top=-3 from=-1000 segment=100 thickness=0",
         "ground: thickness must be from 0.01 to 100000, got 0"},
        {2, "ground top=-3 from=-1000 segment=100 thickness=-5",
         "ground: thickness must be from 0.01 to 100000"},
        {3, "lava x=-2000 y=-9 width=3e38 height=10", "world.txt:3: lava: width must be from 0.01 to 100000"},
        {3, "lava x=1000001 y=-9 width=20 height=10",
         "world.txt:3: lava: x must be from -1000000 to 1000000"},
        {1, "camera x=0 y=1 zoom=0", "world.txt:1: camera: zoom must be from 1 to 1000, got 0"},
        {1, "camera x=0 y=1 zoom=1e6", "camera: zoom must be from 1 to 1000, got 1e6"},
        // Hexadecimal reals are not a layout's numbers, even where they would be in range.
        {2, "ground top=-3 from=0x10 segment=100 thickness=20",
         "ground: from must be a number, got \"0x10\""},
        {2, "ground top=-3 from=-1000 segment=0x1p6 thickness=20",
         "ground: segment must be a number, got \"0x1p6\""},
        {1, "camera x=0 y=1 zoom=inf", "camera: zoom must be a number, got \"inf\""},
    };
    // The game's own schema is used here instead of kSchema, so changing a limit in the game means
    // changing the messages above.
    const std::vector<World::PieceSchema> schema = Game::layoutSchema();
    std::string error;
    // The base must parse by itself first; otherwise the refusals below could come from its other
    // lines and not from the replaced entry.
    ASSERT_TRUE(World::parseWorldLayout(kBase, schema, "world.txt", error)) << error;
    for (const auto& c : cases) {
        // The string is shared with the check above and between cases, so it is emptied lest an
        // old message match.
        error.clear();
        EXPECT_FALSE(World::parseWorldLayout(withLine(c.line, c.entry), schema, "world.txt", error))
            << c.entry;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.entry << "\ngot: " << error;
    }
}

// Walks the schema itself, so a kind or number key added to the game is checked without a change
// here. Limits must lie within a million either side of zero.
TEST(WorldLayout, EveryNumberOfTheGamesKindsHasABoundedRange) {
    for (const World::PieceSchema& piece : Game::layoutSchema()) {
        for (const std::string& key : piece.keys) {
            const World::NumberRange range = piece.rangeOf(key);
            EXPECT_GE(range.least, -1.0e6f) << piece.kind << "." << key;
            EXPECT_LE(range.most, 1.0e6f) << piece.kind << "." << key;
            // Strictly less, so a range that is reversed or holds a single value fails too.
            EXPECT_LT(range.least, range.most) << piece.kind << "." << key;
        }
    }
    // The edges themselves are in range.
    std::string error;
    // top and from sit on the two ends of -1000000 to 1000000, while segment=1 and thickness=0.01
    // sit on their lower ends. A reader that excluded its limits would refuse this line.
    EXPECT_TRUE(World::parseWorldLayout(withLine(2, "ground top=-1e6 from=1000000 segment=1 thickness=0.01"),
                                        Game::layoutSchema(), "world.txt", error))
        << error;
}

} // namespace
