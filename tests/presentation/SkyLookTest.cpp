// The run's sky: darker at the top everywhere, dim enough for every kind colour to stand out, and a
// hue that changes where the run goes (west to the lava, into the cube zone, far beyond).

#include "presentation/SkyLook.h"

#include <gtest/gtest.h>

namespace {

float luminance(platform::Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST(SkyLook, DarkerAtTheTopAndDimEverywhere) {
    for (const float distance :
         {-3000.0f, -700.0f, -10.0f, 0.0f, 800.0f, 1549.0f, 1551.0f, 4000.0f, 9000.0f}) {
        const bool cubes = distance > 1550.0f;
        const SkyLook::Sky sky = SkyLook::SkyAt(distance, cubes);
        EXPECT_LT(luminance(sky.top), luminance(sky.bottom)) << distance;
        // The dimmest kind colour the world shows (a dark red enemy) is far brighter than this.
        EXPECT_LT(luminance(sky.bottom), 0.2f) << distance;
    }
}

TEST(SkyLook, HueFollowsTheRun) {
    const SkyLook::Sky start = SkyLook::SkyAt(0.0f, false);
    const SkyLook::Sky west = SkyLook::SkyAt(-700.0f, false);
    const SkyLook::Sky cubes = SkyLook::SkyAt(1600.0f, true);
    const SkyLook::Sky far = SkyLook::SkyAt(6000.0f, true);
    // Blue at the start; warmer towards the lava; greener in the cube zone; redder (violet) far out.
    EXPECT_GT(start.bottom.b, start.bottom.r);
    EXPECT_GT(west.bottom.r, start.bottom.r);
    EXPECT_GT(cubes.bottom.g, start.bottom.g);
    EXPECT_GT(far.bottom.r, cubes.bottom.r);
    // Entering the cube zone is a visible change, not a drift.
    const SkyLook::Sky before = SkyLook::SkyAt(1550.0f, false);
    EXPECT_GT(cubes.bottom.g - before.bottom.g, 0.02f);
}

} // namespace
