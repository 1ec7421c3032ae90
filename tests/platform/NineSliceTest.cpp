// A plate cut into nine pieces covers its rectangle exactly once, keeps its corners at their own
// size, and stretches only the straight middle texels.

#include "platform/render/NineSlice.h"

#include <gtest/gtest.h>

namespace {

TEST(NineSlice, PiecesTileTheRectangleWithCornersAsDrawn) {
    const struct {
        int corner;
        float width;
        float height;
    } cases[] = {{15, 320.0f, 84.0f}, {15, 34.0f, 34.0f}, {23, 960.5f, 675.25f}, {4, 600.0f, 12.0f}};
    for (const auto& c : cases) {
        const auto pieces = platform::nineSlice(c.corner, c.width, c.height);
        float area = 0.0f;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const auto& [sx, sy, sw, sh] = pieces[i].source;
            const auto& [x, y, w, h] = pieces[i].target;
            area += w * h;
            // Within the texture.
            EXPECT_GE(sx, 0);
            EXPECT_LE(sx + sw, platform::nineSliceSide(c.corner));
            EXPECT_LE(sy + sh, platform::nineSliceSide(c.corner));
            const bool cornerPiece = i == 0 || i == 2 || i == 6 || i == 8;
            if (cornerPiece) {
                EXPECT_FLOAT_EQ(w, static_cast<float>(sw)) << c.corner << " piece " << i;
                EXPECT_FLOAT_EQ(h, static_cast<float>(sh)) << c.corner << " piece " << i;
            }
            if (i % 3 == 1) {
                EXPECT_EQ(sw, 2) << "the middle column stretches two texels";
            }
        }
        EXPECT_NEAR(area, c.width * c.height, 1e-4f * c.width * c.height);
        // Rows and columns meet edge to edge, from the top-left corner to the bottom-right one.
        EXPECT_FLOAT_EQ(pieces[0].target[0], 0.0f);
        EXPECT_FLOAT_EQ(pieces[1].target[0], pieces[0].target[2]);
        EXPECT_FLOAT_EQ(pieces[2].target[0] + pieces[2].target[2], c.width);
        EXPECT_FLOAT_EQ(pieces[3].target[1], pieces[0].target[3]);
        EXPECT_FLOAT_EQ(pieces[8].target[1] + pieces[8].target[3], c.height);
    }
}

TEST(NineSlice, ARectangleNarrowerThanItsCornersHasNoMiddle) {
    const auto pieces = platform::nineSlice(20, 30.0f, 100.0f);
    EXPECT_FLOAT_EQ(pieces[1].target[2], 0.0f);
    EXPECT_FLOAT_EQ(pieces[0].target[2] + pieces[2].target[2], 30.0f);
}

} // namespace
