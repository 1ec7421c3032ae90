// The world layout reader: good files parse, and every kind of mistake names its line and entry.

#include "world/WorldLayout.h"

#include <gtest/gtest.h>

namespace {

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
        std::string error;
        EXPECT_FALSE(World::parseWorldLayout(c.text, kSchema, "world.txt", error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << "got: " << error;
    }
}

} // namespace
