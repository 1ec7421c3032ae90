/*
 * Checks that a camera maps world points to screen pixels and back consistently, on a landscape, a
 * portrait and a high-resolution screen. SetUp gives the render system its screen size and the
 * camera its position and zoom, then awakens it; the tests compare the mapping with values worked
 * out from the same case. Some then change the zoom, the screen size or the least width and expect
 * the camera to follow without a frame being run.
 */
#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::Vec2;

struct ScreenCase {
    const char* name;
    Vec2 screen;
    Vec2 cameraPosition;
    float orthographicSize;
};

class CameraTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    platform::RenderSystem renderSystem;
    platform::Engine engine;
    platform::Camera* camera = nullptr;

    void SetUp() override {
        engine.services().provide(&renderSystem);
        renderSystem.setScreenSize(GetParam().screen);
        platform::GameObject& object = engine.scene().createObject("camera");
        object.setPosition(GetParam().cameraPosition);
        camera = &object.addComponent<platform::Camera>();
        camera->setOrthographicSize(GetParam().orthographicSize);
        engine.scene().awaken(object);
    }
};

TEST_P(CameraTest, MapsTheViewEdgesAndRoundTrips) {
    const ScreenCase& c = GetParam();
    ASSERT_EQ(platform::Camera::main(engine), camera);
    EXPECT_EQ(camera->screenSize(), c.screen);
    // The orthographic size is half the view height; the width follows the aspect.
    const float halfWidth = c.orthographicSize * c.screen.x / c.screen.y;
    const Vec2 topRight = camera->worldToScreen(c.cameraPosition + Vec2{halfWidth, c.orthographicSize});
    EXPECT_NEAR(topRight.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(topRight.y, c.screen.y, 1e-2f);
    const Vec2 bottomLeft = camera->screenToWorld({0.0f, 0.0f});
    EXPECT_NEAR(bottomLeft.x, c.cameraPosition.x - halfWidth, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, c.cameraPosition.y - c.orthographicSize, 1e-4f);
    const Vec2 centre = camera->worldToScreen(c.cameraPosition);
    EXPECT_NEAR(centre.x, c.screen.x / 2.0f, 1e-3f);
    EXPECT_NEAR(centre.y, c.screen.y / 2.0f, 1e-3f);

    // The last point lies far outside each of the views, so the mapping must not clamp to the
    // screen.
    for (const Vec2 world : {Vec2{1.5f, -2.25f}, Vec2{-7.0f, 3.0f}, Vec2{100.0f, 40.0f}}) {
        const Vec2 back = camera->screenToWorld(camera->worldToScreen(world));
        EXPECT_NEAR(back.x, world.x, 1e-3f);
        EXPECT_NEAR(back.y, world.y, 1e-3f);
    }
}

TEST_P(CameraTest, FollowsZoomAndScreenChanges) {
    const ScreenCase& c = GetParam();
    const Vec2 onePixelRight = camera->screenToWorld(c.screen * 0.5f + Vec2{1.0f, 0.0f});
    // The view is twice the orthographic size high, so on the landscape screen one pixel is 2 * 4
    // / 720 = 0.011 units.
    EXPECT_NEAR(onePixelRight.x - c.cameraPosition.x, 2.0f * c.orthographicSize / c.screen.y, 1e-5f);
    camera->setOrthographicSize(c.orthographicSize * 2.0f);
    EXPECT_NEAR(camera->pixelsPerUnit(), c.screen.y / (4.0f * c.orthographicSize), 1e-4f);
    // Width and height change places, so the old width is now the height. In the landscape case,
    // with the size already doubled to 8, half the width becomes 8 * 720 / 1280 = 4.5.
    renderSystem.setScreenSize({c.screen.y, c.screen.x});
    EXPECT_NEAR(camera->halfExtents().x, 2.0f * c.orthographicSize * c.screen.y / c.screen.x, 1e-4f);
}

TEST_P(CameraTest, ALeastWidthZoomsOutOnlyATallScreen) {
    // Asked for a view at least as wide as it is high at the zoom, a portrait screen is zoomed out
    // until it is; a landscape one, already wider, keeps its scale. The mapping stays one mapping.
    const ScreenCase& c = GetParam();
    const float before = camera->pixelsPerUnit();
    camera->setMinimumWidthShare(1.0f);
    const Vec2 half = camera->halfExtents();
    // Portrait: size 6 gives half a width of 6 * 720 / 1280 = 3.375, less than 6, so the half
    // extents grow to 6 by 10.67 and the scale falls from 106.67 to 60 pixels a unit. Landscape
    // has 7.11 against 4 and stays.
    EXPECT_NEAR(half.x, std::max(c.orthographicSize, c.orthographicSize * c.screen.x / c.screen.y), 1e-3f);
    EXPECT_NEAR(half.x / half.y, c.screen.x / c.screen.y, 1e-4f);
    if (c.screen.x >= c.screen.y) {
        EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), before);
    } else {
        EXPECT_NEAR(camera->pixelsPerUnit(), before * c.screen.x / c.screen.y, 1e-3f);
    }
    const Vec2 topRight = camera->worldToScreen(c.cameraPosition + half);
    EXPECT_NEAR(topRight.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(topRight.y, c.screen.y, 1e-2f);
    const Vec2 world{3.5f, -1.25f};
    const Vec2 back = camera->screenToWorld(camera->worldToScreen(world));
    EXPECT_NEAR(back.x, world.x, 1e-3f);
    EXPECT_NEAR(back.y, world.y, 1e-3f);
}

// Two of the cameras stand off the origin, so a mapping that forgot the camera's position would
// fail.
INSTANTIATE_TEST_SUITE_P(Screens, CameraTest,
                         ::testing::Values(ScreenCase{"Landscape", {1280.0f, 720.0f}, {0.0f, 0.0f}, 4.0f},
                                           ScreenCase{"Portrait", {720.0f, 1280.0f}, {12.5f, -3.0f}, 6.0f},
                                           ScreenCase{"HighDpi", {2560.0f, 1440.0f}, {-40.0f, 8.0f}, 12.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
