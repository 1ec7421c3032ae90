// Sprites drawn at the size they are shown: exactly that many pixels, soft edges at every size, and
// plates whose corners are the screen's two spacing units however wide or tall they are.

#include "platform/render/SpriteRasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using platform::Pixmap;
using platform::SpriteId;

int alphaAt(const Pixmap& image, int x, int y) {
    return image.rgba[image.offset(x, y) + 3];
}

// Columns of the top row that are fully transparent from the left edge.
int clearRunOfTopRow(const Pixmap& image) {
    int run = 0;
    while (run < image.width && alphaAt(image, run, 0) == 0) {
        ++run;
    }
    return run;
}

TEST(SpriteRasterizer, EverySpriteAtTheSizeAsked) {
    for (int id = 1; id < platform::kSpriteCount; ++id) {
        for (const auto& [w, h] : {std::pair{24, 24}, std::pair{200, 60}, std::pair{333, 333}}) {
            const Pixmap image = platform::rasterizeSprite(static_cast<SpriteId>(id), w, h);
            ASSERT_EQ(image.width, w) << id;
            ASSERT_EQ(image.height, h) << id;
            ASSERT_EQ(image.rgba.size(), static_cast<std::size_t>(w * h * 4)) << id;
            int opaque = 0;
            for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
                opaque += image.rgba[i] > 0 ? 1 : 0;
            }
            EXPECT_GT(opaque, 0) << "sprite " << id << " drew nothing at " << w << "x" << h;
        }
    }
}

TEST(SpriteRasterizer, EdgesStaySoftWhenLarge) {
    // Across the circle's edge on a row above its middle, alpha rises through partial values.
    const Pixmap circle = platform::rasterizeSprite(SpriteId::Circle, 400, 400);
    int partial = 0;
    for (int x = 0; x < 200; ++x) {
        const int a = alphaAt(circle, x, 123);
        partial += a > 0 && a < 255 ? 1 : 0;
    }
    EXPECT_GE(partial, 1);
    EXPECT_LE(partial, 3) << "a crisp edge is about a pixel wide";
    EXPECT_EQ(alphaAt(circle, 200, 200), 255);
}

TEST(SpriteRasterizer, PlateCornersAreTwoScreenUnitsAtAnySize) {
    // A wide button, a narrow one and a tall shop tile round their corners alike on one screen; on a
    // screen twice as large (a unit twice as many pixels) the corners are rounder.
    for (const SpriteId id : {SpriteId::Panel, SpriteId::Plate}) {
        const int corner = clearRunOfTopRow(platform::rasterizeSprite(id, 500, 80, 7.2f));
        EXPECT_GT(corner, 6) << static_cast<int>(id);
        for (const auto& [w, h] : {std::pair{100, 80}, std::pair{240, 400}, std::pair{60, 600}}) {
            EXPECT_NEAR(clearRunOfTopRow(platform::rasterizeSprite(id, w, h, 7.2f)), corner, 1)
                << static_cast<int>(id) << " at " << w << "x" << h;
        }
        EXPECT_GT(clearRunOfTopRow(platform::rasterizeSprite(id, 500, 80, 14.4f)), corner + 6);
    }
    // A plate smaller than its corners is as round as it can be, and still solid in the middle.
    const Pixmap tiny = platform::rasterizeSprite(SpriteId::Plate, 20, 20, 14.4f);
    EXPECT_EQ(alphaAt(tiny, 10, 10), 255);
    EXPECT_GE(clearRunOfTopRow(tiny), 6);
}

TEST(SpriteRasterizer, PanelHasItsOwnColoursAndALighterTopEdge) {
    const Pixmap wide = platform::rasterizeSprite(SpriteId::Panel, 500, 80);
    EXPECT_EQ(alphaAt(wide, 250, 40), 255);
    EXPECT_EQ(alphaAt(wide, 0, 0), 0);
    const std::size_t body = wide.offset(250, 40);
    const std::size_t edge = wide.offset(250, 0);
    EXPECT_LT(wide.rgba[body], 80);
    EXPECT_GT(wide.rgba[edge], wide.rgba[body]);
}

TEST(SpriteRasterizer, PlateEdgeIsTheTopRimOnly) {
    const Pixmap edge = platform::rasterizeSprite(SpriteId::PlateEdge, 300, 60, 7.2f);
    EXPECT_EQ(alphaAt(edge, 150, 0), 255);
    EXPECT_EQ(alphaAt(edge, 150, 2), 0);
    EXPECT_EQ(alphaAt(edge, 150, 59), 0);
    // Along the rounded corner the rim follows the curve down from the top.
    EXPECT_EQ(alphaAt(edge, 0, 0), 0);
    int rimInCorner = 0;
    for (int y = 1; y < 14; ++y) {
        rimInCorner += alphaAt(edge, 2, y) > 0 ? 1 : 0;
    }
    EXPECT_GT(rimInCorner, 0);
}

TEST(SpriteRasterizer, PlateShadowFadesOutTowardsItsEdge) {
    const Pixmap shadow = platform::rasterizeSprite(SpriteId::PlateShadow, 300, 200, 7.2f);
    EXPECT_EQ(alphaAt(shadow, 150, 100), 255);
    EXPECT_EQ(alphaAt(shadow, 150, 0), 0);
    // From the edge inwards the alpha only rises, and is full three units (about 22 px) in.
    int previous = 0;
    for (int y = 0; y <= 30; ++y) {
        const int a = alphaAt(shadow, 150, y);
        EXPECT_GE(a, previous) << y;
        previous = a;
    }
    EXPECT_LT(alphaAt(shadow, 150, 10), 220);
    EXPECT_EQ(alphaAt(shadow, 150, 23), 255);
}

TEST(SpriteRasterizer, WorldSpritesFollowTheScreensRealPixels) {
    const struct {
        int height;
        int side;
    } cases[] = {{600, 128},  {720, 128},  {1080, 192}, {1280, 224},
                 {1440, 256}, {2160, 320}, {4320, 320}, {0, 128}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::spritePixelsFor(c.height), c.side) << c.height;
    }
}

TEST(SpriteRasterizer, SurfaceTilesMeetWithoutASeam) {
    // The last column of a tile continues into the first column of the next one.
    for (const SpriteId id : {SpriteId::GroundTile, SpriteId::LavaTile}) {
        const Pixmap tile = platform::rasterizeSprite(id, 160, 160);
        int worst = 0;
        int strongest = 0;
        for (int y = 0; y < tile.height; ++y) {
            worst = std::max(worst, std::abs(alphaAt(tile, 0, y) - alphaAt(tile, tile.width - 1, y)));
            for (int x = 0; x < tile.width; ++x) {
                strongest = std::max(strongest, alphaAt(tile, x, y));
            }
        }
        EXPECT_LE(worst, strongest / 8 + 2) << static_cast<int>(id);
    }
    // The lava flows upwards on the wall, so its rows meet too.
    const Pixmap lava = platform::rasterizeSprite(SpriteId::LavaTile, 160, 160);
    for (int x = 0; x < lava.width; x += 7) {
        EXPECT_NEAR(alphaAt(lava, x, 0), alphaAt(lava, x, lava.height - 1), 24) << x;
    }
    // The ground's pattern is faint: a texture over the ground, never a shape to take for a thing.
    const Pixmap ground = platform::rasterizeSprite(SpriteId::GroundTile, 160, 160);
    for (std::size_t i = 3; i < ground.rgba.size(); i += 4) {
        ASSERT_LE(ground.rgba[i], 32);
    }
}

} // namespace

TEST(SpriteRasterizer, HazeHasNoEdgeAnywhere) {
    // The far scenery's column: nothing at its sides and top, full at the middle of its foot, and no
    // step between neighbouring pixels that the eye would take for an edge.
    const Pixmap haze = platform::rasterizeSprite(SpriteId::Haze, 120, 240);
    EXPECT_EQ(alphaAt(haze, 60, 239), 255);
    int largestStep = 0;
    for (int y = 0; y < haze.height; ++y) {
        EXPECT_LE(alphaAt(haze, 0, y), 2) << "left side, row " << y;
        EXPECT_LE(alphaAt(haze, haze.width - 1, y), 2) << "right side, row " << y;
        for (int x = 1; x < haze.width; ++x) {
            largestStep = std::max(largestStep, std::abs(alphaAt(haze, x, y) - alphaAt(haze, x - 1, y)));
            if (y > 0) {
                largestStep = std::max(largestStep, std::abs(alphaAt(haze, x, y) - alphaAt(haze, x, y - 1)));
            }
        }
    }
    for (int x = 0; x < haze.width; ++x) {
        EXPECT_LE(alphaAt(haze, x, 0), 2) << "top, column " << x;
    }
    EXPECT_LE(largestStep, 12);
}
