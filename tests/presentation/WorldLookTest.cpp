// What the world looks like, checked at known pixels of frames drawn off screen exactly as a window
// shows them: the sky's gradient at its top and at its lowest visible point, the trail behind a
// flying player (and none ahead of it), and a colour fringe that leaves the middle of the screen
// sharp while aiming but splits a sprite near the corner.

#include "SteppedRun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Backdrop.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/PngFile.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiRect.h"
#include "player/PlayerMovement.h"
#include "presentation/PlayerTrail.h"
#include "presentation/PpController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using platform::Color;
using platform::Pixmap;
using platform::Vec2;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

Rgb at(const Pixmap& picture, Vec2 pixel) {
    const int x = std::clamp(static_cast<int>(std::lround(pixel.x)), 0, picture.width - 1);
    const int y = std::clamp(static_cast<int>(std::lround(pixel.y)), 0, picture.height - 1);
    const std::size_t i = picture.offset(x, y);
    return {picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
}

Rgb bytes(Color c) {
    return {static_cast<int>(std::lround(c.r * 255.0f)), static_cast<int>(std::lround(c.g * 255.0f)),
            static_cast<int>(std::lround(c.b * 255.0f))};
}

::testing::AssertionResult near(Rgb got, Rgb want, int tolerance) {
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << got.r << " " << got.g << " " << got.b
                                         << ", expected about " << want.r << " " << want.g << " " << want.b;
}

class WorldLook : public testsupport::SteppedRun {
protected:
    Pixmap frame() {
        Pixmap p = canvas.draw(*game.engine, game.renderSystem);
        if (const char* dump = std::getenv("WORLD_LOOK_DUMP")) {
            platform::writePng(std::string(dump) + "/" +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png",
                               p);
        }
        return p;
    }

    // A world point's pixel, rows from the top.
    Vec2 pixelOf(Vec2 world) {
        const Vec2 s = platform::Camera::main(*game.engine)->worldToScreen(world);
        return {s.x, static_cast<float>(kHeight) - s.y};
    }

    float pixelsPerUnit() { return platform::Camera::main(*game.engine)->pixelsPerUnit(); }

    // A run on a save past its first start, so nothing of the interface covers the world.
    void beginRun() {
        game.passFirstStart();
        startRun();
    }

    platform::OffscreenCanvas canvas{kWidth, kHeight};
};

TEST_F(WorldLook, SkyIsAGradientFromItsTopToJustAboveTheHills) {
    ASSERT_TRUE(canvas.ready());
    game.passFirstStart();
    game.runFrames(30);
    const Pixmap picture = frame();
    const platform::Backdrop& sky = game.renderSystem.backdrop();
    ASSERT_TRUE(sky.enabled);
    const int bands = platform::skyBandCount(sky, kHeight);
    // The top row is the first band's colour, between the lobby's level label and its event panel.
    const Rgb top = at(picture, {400.0f, 0.0f});
    EXPECT_TRUE(near(top, bytes(platform::skyColorAt(sky, 0.5f / static_cast<float>(bands))), 2));

    // The lowest sky a column shows lies just above the taller of its two hills. Off to the side of
    // the lobby's buttons, find the column where that is lowest and look just above it.
    const Vec2 camera = platform::Camera::main(*game.engine)->position();
    const Vec2 screen{static_cast<float>(kWidth), static_cast<float>(kHeight)};
    const int tile = platform::backdropTileWidth(screen);
    int lowestColumn = 0;
    float lowestTop = screen.y;
    const float buttonsLeft =
        game.object("Lobby Entries").getComponent<platform::UiRect>()->screenRect().min.x - 10.0f;
    for (int x = 0; static_cast<float>(x) < buttonsLeft; ++x) {
        float hills = 0.0f;
        for (const platform::BackdropLayer& layer : sky.layers) {
            const Vec2 place =
                platform::backdropLayerPlacement(sky, layer, camera, screen, tile, pixelsPerUnit());
            const int column = ((x - static_cast<int>(std::floor(place.x))) % tile + tile) % tile;
            hills = std::max(hills, place.y + layer.height * screen.y *
                                                  platform::silhouetteContour(layer.seed, column, tile));
        }
        if (hills < lowestTop) {
            lowestTop = hills;
            lowestColumn = x;
        }
    }
    const float row = screen.y - lowestTop - 6.0f;
    const Rgb bottom = at(picture, {static_cast<float>(lowestColumn), row});
    const int band = std::min(bands - 1, static_cast<int>(row) * bands / kHeight);
    EXPECT_TRUE(near(
        bottom,
        bytes(platform::skyColorAt(sky, (static_cast<float>(band) + 0.5f) / static_cast<float>(bands))), 2));
    // Darker at the top: every channel lower, and clearly so overall.
    EXPECT_LT(top.r, bottom.r);
    EXPECT_LT(top.g, bottom.g);
    EXPECT_LT(top.b + 20, bottom.b);
    // Below the contour the far hills stand in their own colour, darker than the sky behind them.
    const Rgb hill = at(picture, {static_cast<float>(lowestColumn), screen.y - lowestTop + 6.0f});
    EXPECT_LT(hill.b, bottom.b);
}

TEST_F(WorldLook, TrailRunsBehindAFlyingPlayerAndNeverAhead) {
    ASSERT_TRUE(canvas.ready());
    beginRun();
    platform::RigidBody& body = *player().gameObject().getComponent<platform::RigidBody>();
    body.setGravityScale(0.0f);
    body.setVelocity({15.0f, 9.0f});
    // Up and away from the ground, long enough for the trail to reach its full length.
    runSeconds(0.3f);
    const Pixmap picture = frame();
    const Vec2 v = body.velocity();
    const Vec2 heading = v / v.length();
    const Vec2 centre = player().gameObject().renderPosition(game.engine->time().interpolation);
    const Vec2 behind = pixelOf(centre - heading * 1.2f);
    const Vec2 ahead = pixelOf(centre + heading * 1.4f);
    const Vec2 aside = pixelOf(centre + Vec2{-heading.y, heading.x} * 1.4f);
    const Rgb trail = at(picture, behind);
    const Rgb clear = at(picture, ahead);
    // The player is light blue; the trail behind it is a fainter copy of that over the dark sky.
    EXPECT_GT(trail.b, clear.b + 40) << "no trail behind the player";
    EXPECT_GT(trail.g, clear.g + 25);
    EXPECT_TRUE(near(at(picture, aside), clear, 12)) << "the trail is wider than the player";
}

TEST_F(WorldLook, TrailLengthFollowsTheSpeed) {
    beginRun();
    const PlayerTrail* trail = nullptr;
    scene().forEachObject([&](platform::GameObject& o) {
        if (const auto* t = o.getComponent<PlayerTrail>()) {
            trail = t;
        }
    });
    ASSERT_NE(trail, nullptr);
    platform::GameObject& flier = player().gameObject();
    platform::RigidBody& body = *flier.getComponent<platform::RigidBody>();
    body.setGravityScale(0.0f);
    float previous = 0.0f;
    for (const float speed : {6.0f, 12.0f, 24.0f}) {
        // Level flight well above the ground.
        flier.setPosition(playerAt() + Vec2{0.0f, 6.0f});
        body.setVelocity({speed, 0.0f});
        runSeconds(0.3f);
        const auto& points = trail->points();
        ASSERT_GE(points.size(), 2U) << speed;
        const float length = platform::distance(points.front(), points.back());
        // One step's travel for every gap between the points.
        EXPECT_NEAR(length, speed * kStep * static_cast<float>(points.size() - 1), 0.05f * speed) << speed;
        EXPECT_GT(length, previous);
        previous = length;
        flier.setPosition(playerAt() - Vec2{0.0f, 6.0f});
    }
    // Landed and at rest, the trail shrinks away.
    body.setGravityScale(1.5f);
    body.setVelocity({0.0f, -5.0f});
    runSeconds(1.0f);
    EXPECT_TRUE(trail->points().empty());
}

TEST_F(WorldLook, FringeLeavesTheMiddleSharpWhileAimingAndSplitsTheCorners) {
    ASSERT_TRUE(canvas.ready());
    beginRun();
    // Press and hold without dragging: slow motion and its look, and no preview in the way.
    game.input.hold({640.0f, 360.0f}, 4000);
    float chroma = 0.0f;
    for (int i = 0; i < 4000 && chroma < 0.65f; ++i) {
        game.runFrames(1, 1.0f / 60.0f);
        chroma = game.renderSystem.postProcess().chromaticAberration.intensity;
    }
    ASSERT_GE(chroma, 0.65f) << "never reached the aiming look";
    // One enemy beside the player, one towards the top-right corner, placed where the camera
    // looks now; slow motion hardly moves them before the frame is drawn.
    const platform::Camera& camera = *platform::Camera::main(*game.engine);
    const auto worldAt = [&](Vec2 pixel) {
        return camera.screenToWorld({pixel.x, static_cast<float>(kHeight) - pixel.y});
    };
    platform::GameObject& middle = spawn("Enemy", worldAt({760.0f, 300.0f}));
    platform::GameObject& corner = spawn("Enemy", worldAt({1180.0f, 130.0f}));
    game.runFrames(1, 1.0f / 60.0f);
    const Pixmap picture = frame();
    const float alpha = game.engine->time().interpolation;
    const auto outerEdge = [&](platform::GameObject& enemy, float beyond) {
        // Just outside the sprite, on the side away from the screen's middle.
        const auto* sprite = enemy.getComponent<platform::SpriteRenderer>();
        const float radius = 0.48f * sprite->size().x * std::abs(enemy.lossyScale().x) * pixelsPerUnit();
        const Vec2 p = pixelOf(enemy.renderPosition(alpha));
        const Vec2 out = p - Vec2{kWidth * 0.5f, kHeight * 0.5f};
        return p + out / out.length() * (radius + beyond);
    };
    const Vec2 beside = outerEdge(middle, 3.0f);
    const Rgb sky = at(picture, outerEdge(middle, 40.0f));
    EXPECT_TRUE(near(at(picture, beside), sky, 10)) << "the enemy near the middle is fringed";
    const Rgb split = at(picture, outerEdge(corner, 3.0f));
    EXPECT_GT(split.r, sky.r + 50) << "no fringe near the corner";
}

TEST(WorldSprites, DrawnAtTheRealPixelsOfTheScreen) {
    // A taller (or denser) screen gets larger sprite textures, so shapes stay crisp on it; a portrait
    // window shows the world larger than a landscape one of the same pixels.
    const platform::OffscreenCanvas small(1280, 720);
    const platform::OffscreenCanvas large(720, 1280);
    ASSERT_TRUE(small.ready());
    ASSERT_TRUE(large.ready());
    EXPECT_EQ(small.spritePixels(), platform::spritePixelsFor(720));
    EXPECT_EQ(large.spritePixels(), platform::spritePixelsFor(1280));
    EXPECT_GT(large.spritePixels(), small.spritePixels());
}

} // namespace
