// The sky and its far hills: tiles that repeat without a seam, layers that move slower than the world
// and sink as the camera climbs, and a gradient drawn in as many bands as it has steps.

#include "platform/render/Backdrop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Backdrop;
using platform::BackdropLayer;
using platform::Color;
using platform::Vec2;

constexpr Vec2 kScreen{1280.0f, 720.0f};

Backdrop twoLayers() {
    Backdrop backdrop;
    backdrop.enabled = true;
    backdrop.horizon = -3.0f;
    backdrop.restHeight = 4.0f;
    backdrop.layers[0] = {{0.1f, 0.1f, 0.2f, 1.0f}, 0.05f, 0.15f, 0.3f, 11U};
    backdrop.layers[1] = {{0.05f, 0.05f, 0.1f, 1.0f}, 0.14f, 0.11f, 0.17f, 29U};
    return backdrop;
}

TEST(Backdrop, ContourRepeatsWithoutASeamAndStaysAboveTheFoot) {
    for (const std::uint32_t seed : {1U, 11U, 29U, 4000000000U}) {
        for (const int width : {256, 1152, 1728}) {
            EXPECT_NEAR(platform::silhouetteContour(seed, 0, width),
                        platform::silhouetteContour(seed, width, width), 1e-4f);
            float lowest = 1.0f;
            float highest = 0.0f;
            float steepest = 0.0f;
            for (int x = 0; x < width; ++x) {
                const float h = platform::silhouetteContour(seed, x, width);
                lowest = std::min(lowest, h);
                highest = std::max(highest, h);
                steepest = std::max(steepest, std::abs(platform::silhouetteContour(seed, x + 1, width) - h));
            }
            EXPECT_GE(lowest, 0.2f) << seed;
            EXPECT_LE(highest, 1.0f) << seed;
            // Rolling hills, not flat and not spiky: some relief, no cliff in one column.
            EXPECT_GT(highest - lowest, 0.3f) << seed;
            EXPECT_LT(steepest, 40.0f / static_cast<float>(width)) << seed;
        }
    }
    EXPECT_NE(platform::silhouetteContour(11U, 100, 1152), platform::silhouetteContour(29U, 100, 1152));
}

TEST(Backdrop, TileIsOpaqueBelowTheContourAndClearAboveWithASoftEdge) {
    const Color color{0.2f, 0.4f, 0.6f, 1.0f};
    const platform::Pixmap tile = platform::rasterizeSilhouette(11U, 400, 200, color);
    ASSERT_EQ(tile.width, 400);
    ASSERT_EQ(tile.height, 200);
    for (const int x : {0, 123, 399}) {
        const float top = 200.0f * (1.0f - platform::silhouetteContour(11U, x, 400));
        const int above = static_cast<int>(top) - 8;
        const int below = static_cast<int>(top) + 8;
        if (above >= 0) {
            EXPECT_EQ(tile.rgba[tile.offset(x, above) + 3], 0) << x;
        }
        ASSERT_LT(below, 200);
        EXPECT_EQ(tile.rgba[tile.offset(x, below) + 3], 255) << x;
        EXPECT_EQ(tile.rgba[tile.offset(x, below) + 2], 153) << x;
        // Somewhere across the edge the coverage is partial: the hills are soft, not cut out.
        int partial = 0;
        for (int y = std::max(above, 0); y <= below; ++y) {
            const int a = tile.rgba[tile.offset(x, y) + 3];
            partial += a > 0 && a < 255 ? 1 : 0;
        }
        EXPECT_GE(partial, 2) << x;
    }
}

TEST(Backdrop, LayersMoveSlowerThanTheWorldAndTheFarOneSlowest) {
    const Backdrop backdrop = twoLayers();
    const int tile = platform::backdropTileWidth(kScreen);
    const float worldPixelsPerUnit = kScreen.y / 12.0f;
    for (const float x : {0.0f, 37.5f, 1550.0f, 20000.0f, -900.0f}) {
        float shifts[2] = {};
        for (std::size_t i = 0; i < 2; ++i) {
            const Vec2 from =
                platform::backdropLayerPlacement(backdrop, backdrop.layers[i], {x, 1.0f}, kScreen, tile);
            const Vec2 to = platform::backdropLayerPlacement(backdrop, backdrop.layers[i], {x + 1.0f, 1.0f},
                                                             kScreen, tile);
            EXPECT_GT(from.x, -static_cast<float>(tile) - 1e-3f);
            EXPECT_LE(from.x, 0.0f);
            // One unit to the right slides the hills left by their share, across the wrap if need be.
            float shift = from.x - to.x;
            shift = std::fmod(shift + static_cast<float>(tile), static_cast<float>(tile));
            shifts[i] = shift;
            EXPECT_NEAR(shift, worldPixelsPerUnit * backdrop.layers[i].parallax, 0.05f) << x;
        }
        EXPECT_LT(shifts[0], shifts[1]);
        EXPECT_LT(shifts[1], worldPixelsPerUnit);
    }
}

TEST(Backdrop, HillsRestAtTheirFootAndSinkSlowlyAsTheCameraClimbs) {
    const Backdrop backdrop = twoLayers();
    const BackdropLayer& far = backdrop.layers[0];
    const int tile = platform::backdropTileWidth(kScreen);
    const Vec2 rest = platform::backdropLayerPlacement(backdrop, far, {0.0f, 1.0f}, kScreen, tile);
    EXPECT_NEAR(rest.y, kScreen.y * far.foot, 1e-3f);
    const Vec2 high = platform::backdropLayerPlacement(backdrop, far, {0.0f, 41.0f}, kScreen, tile);
    // Forty units up the ground has left the screen; the far hills went down by a twentieth of that.
    EXPECT_NEAR(rest.y - high.y, 40.0f * kScreen.y / 12.0f * far.parallax, 1e-2f);
}

TEST(Backdrop, HillsStandOnTheGroundWhenTheCameraZoomsOut) {
    const Backdrop backdrop = twoLayers();
    const int tile = platform::backdropTileWidth(kScreen);
    // Zoomed out to twice the view, the ground line rises on screen; the feet rise with it and stay
    // just below it, never left far below where only the peaks would show.
    const float zoomedOut = kScreen.y / 24.0f;
    const float ground = kScreen.y * 0.5f + (backdrop.horizon - 0.0f) * zoomedOut;
    for (const BackdropLayer& layer : backdrop.layers) {
        const Vec2 place =
            platform::backdropLayerPlacement(backdrop, layer, {0.0f, 0.0f}, kScreen, tile, zoomedOut);
        EXPECT_NEAR(place.y, ground - platform::kBackdropFootBelowGround * kScreen.y, 1e-3f);
    }
    // High above the ground, the ground is far below the screen and the parallax alone places them.
    const Vec2 high = platform::backdropLayerPlacement(backdrop, backdrop.layers[0], {0.0f, 60.0f}, kScreen,
                                                       tile, kScreen.y / 12.0f);
    EXPECT_NEAR(
        high.y,
        platform::backdropLayerPlacement(backdrop, backdrop.layers[0], {0.0f, 60.0f}, kScreen, tile).y,
        1e-3f);
}

TEST(Backdrop, SkyIsDarkerAtTheTopAndDrawnInOneBandPerStep) {
    Backdrop backdrop = twoLayers();
    backdrop.skyTop = {0.03f, 0.04f, 0.09f, 1.0f};
    backdrop.skyBottom = {0.11f, 0.13f, 0.24f, 1.0f};
    EXPECT_EQ(platform::skyColorAt(backdrop, 0.0f), backdrop.skyTop);
    EXPECT_EQ(platform::skyColorAt(backdrop, 1.0f), backdrop.skyBottom);
    const struct {
        Color top;
        Color bottom;
        int height;
        int bands;
    } cases[] = {
        {{0.03f, 0.04f, 0.09f, 1.0f}, {0.11f, 0.13f, 0.24f, 1.0f}, 720, 39},
        {{0.2f, 0.2f, 0.2f, 1.0f}, {0.2f, 0.2f, 0.2f, 1.0f}, 720, 1},
        {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 720, 255},
        {{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}, 100, 100},
    };
    for (const auto& c : cases) {
        backdrop.skyTop = c.top;
        backdrop.skyBottom = c.bottom;
        EXPECT_EQ(platform::skyBandCount(backdrop, c.height), c.bands);
    }
}

} // namespace
