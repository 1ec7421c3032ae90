// The colour fringe reads as a lens: nothing in the middle of the screen, growing smoothly towards
// the rim, pointing outwards, and in proportion to the intensity the game eases towards.

#include "platform/render/ScreenEffects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using platform::Vec2;

float lengthOf(Vec2 v) {
    return std::hypot(v.x, v.y);
}

TEST(ScreenEffects, FringeIsZeroInTheMiddleAndGrowsTowardsTheCorners) {
    for (const Vec2 screen : {Vec2{1280.0f, 720.0f}, Vec2{720.0f, 1280.0f}, Vec2{1920.0f, 1080.0f},
                              Vec2{800.0f, 600.0f}, Vec2{2560.0f, 1080.0f}}) {
        const Vec2 middle{screen.x * 0.5f, screen.y * 0.5f};
        const Vec2 corner{screen.x, screen.y};
        // Aiming: the middle and everything within 45 % of the way to a corner stays sharp.
        EXPECT_EQ(lengthOf(platform::fringeOffset(middle, screen, 0.7f)), 0.0f);
        const Vec2 nearMiddle = middle + (corner - middle) * 0.44f;
        EXPECT_EQ(lengthOf(platform::fringeOffset(nearMiddle, screen, 0.7f)), 0.0f) << screen.x;
        float previous = 0.0f;
        for (const float t : {0.5f, 0.6f, 0.75f, 0.9f, 1.0f}) {
            const Vec2 point = middle + (corner - middle) * t;
            const Vec2 offset = platform::fringeOffset(point, screen, 0.7f);
            EXPECT_GT(lengthOf(offset), previous) << screen.x << " at " << t;
            // Outwards, away from the middle.
            EXPECT_GT(offset.x, 0.0f);
            EXPECT_GT(offset.y, 0.0f);
            previous = lengthOf(offset);
        }
        // In the corner, aiming splits by about 2 % of the shorter side: visible, never a blur.
        const float shorter = std::min(screen.x, screen.y);
        EXPECT_NEAR(previous, 0.7f * 0.028f * shorter, 0.5f) << screen.x;
    }
}

TEST(ScreenEffects, FringeFollowsTheIntensity) {
    const Vec2 screen{1280.0f, 720.0f};
    const Vec2 edge{1260.0f, 360.0f};
    const float rest = lengthOf(platform::fringeOffset(edge, screen, 0.2f));
    const float aiming = lengthOf(platform::fringeOffset(edge, screen, 0.7f));
    const float bounce = lengthOf(platform::fringeOffset(edge, screen, 1.0f));
    EXPECT_GT(rest, 0.0f);
    EXPECT_NEAR(aiming / rest, 3.5f, 1e-3f);
    EXPECT_NEAR(bounce / rest, 5.0f, 1e-3f);
    EXPECT_EQ(lengthOf(platform::fringeOffset(edge, screen, 0.0f)), 0.0f);
}

// The vignette darkens most at the screen's edge, by the strength asked, and fades to nothing inwards;
// the far strips are the near ones reversed.
TEST(ScreenEffects, VignetteStripFadesInwardsFromItsEdge) {
    using platform::ScreenEdge;
    for (const int depth : {1, 2, 86, 130}) {
        const auto top = platform::edgeShadeAlpha(depth, ScreenEdge::Top, 0.5f);
        ASSERT_EQ(top.size(), static_cast<std::size_t>(depth));
        // The first step's centre lies half a step in: a little under the strength.
        EXPECT_NEAR(top.front(), 127.0f * std::pow(1.0f - 0.5f / static_cast<float>(depth), 2.0f), 1.0f);
        for (std::size_t i = 1; i < top.size(); ++i) {
            EXPECT_LE(top[i], top[i - 1]) << depth;
        }
        if (depth > 10) {
            EXPECT_LE(top.back(), 1) << depth;
        }
        for (const auto& [near, far] : {std::pair{ScreenEdge::Top, ScreenEdge::Bottom},
                                        std::pair{ScreenEdge::Left, ScreenEdge::Right}}) {
            const auto a = platform::edgeShadeAlpha(depth, near, 0.5f);
            const auto b = platform::edgeShadeAlpha(depth, far, 0.5f);
            EXPECT_TRUE(std::equal(a.begin(), a.end(), b.rbegin())) << depth;
        }
    }
    const auto none = platform::edgeShadeAlpha(40, ScreenEdge::Left, 0.0f);
    EXPECT_TRUE(std::ranges::all_of(none, [](std::uint8_t a) { return a == 0; }));
    // Strength past 1 is held at 1: the edge is black, never wrapped round.
    EXPECT_EQ(platform::edgeShadeAlpha(1000, ScreenEdge::Top, 3.0f).front(), 255);
}

// Darkening a picture's border in place: every colour byte within the strips is scaled by what its
// row's strip keeps and again by its column's, out of 256 as the strips' alpha rounds; alpha, the
// pixels between the strips and those past the row's width (its pitch) stay as they were. Narrow
// pictures, whose side strips meet, included.
TEST(ScreenEffects, DarkeningTheBorderScalesEachPixelByItsRowsAndColumnsStrips) {
    struct Case {
        int width;
        int height;
        int depth;
    };
    for (const Case& c : {Case{40, 30, 8}, Case{12, 30, 8}, Case{30, 9, 6}, Case{5, 5, 3}}) {
        SCOPED_TRACE(c.width);
        const auto alpha = platform::edgeShadeAlpha(c.depth, platform::ScreenEdge::Top, 0.7f);
        const int pitch = c.width + 3;
        std::vector<std::uint32_t> picture(static_cast<std::size_t>(pitch * c.height));
        std::uint32_t seed = 12345;
        for (std::uint32_t& pixel : picture) {
            seed = seed * 1664525U + 1013904223U;
            pixel = seed;
        }
        const std::vector<std::uint32_t> before = picture;
        platform::darkenBorder(picture.data(), pitch, c.width, c.height, alpha);
        const auto keepAt = [&](int at, int size) {
            const int distance = std::min(at, size - 1 - at);
            return distance < c.depth
                       ? 256U - (alpha[static_cast<std::size_t>(distance)] * 256U + 127U) / 255U
                       : 256U;
        };
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < pitch; ++x) {
                const std::uint32_t was = before[static_cast<std::size_t>(y * pitch + x)];
                std::uint32_t expected = was;
                if (x < c.width) {
                    const std::uint32_t keep = keepAt(y, c.height) * keepAt(x, c.width) >> 8;
                    expected = was & 0xff000000U;
                    for (const int shift : {0, 8, 16}) {
                        expected |= (((was >> shift) & 0xffU) * keep >> 8) << shift;
                    }
                }
                ASSERT_EQ(picture[static_cast<std::size_t>(y * pitch + x)], expected) << x << "," << y;
            }
        }
    }
}

} // namespace
