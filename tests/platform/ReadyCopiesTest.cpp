// The software renderer's ready copies show what it drew before them: a tinted, turned, stretched
// and mirrored sprite, with its fringe ghost, looks the same from the third frame on (drawn from its
// copy) as in the first (drawn the usual way), to a step or two of rounding at its edge; and the
// copies of shapes turning through every angle keep within a screen's worth of pixels.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct CopyCase {
    platform::SpriteId sprite;
    float rotation;
    platform::Vec2 scale;
    platform::Vec2 position;
    platform::Color color;
    // Share of the drawn bytes that may differ by more than a rounding step: a mirrored or
    // stretched turn may land its rim a pixel over, and the fringe's ghosts each have a rim too.
    float rimShare;
};

TEST(ReadyCopies, ACopyLooksAsTheSpriteDrawnTheUsualWay) {
    const CopyCase cases[] = {
        {platform::SpriteId::Triangle, 0.0f, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.9f, 0.3f, 0.2f, 1.0f}, 0.02f},
        {platform::SpriteId::Triangle, 37.0f, {1.0f, 1.0f}, {0.0f, 0.0f}, {0.2f, 0.8f, 0.4f, 1.0f}, 0.02f},
        {platform::SpriteId::Heart, 200.0f, {-1.0f, 0.6f}, {0.0f, 0.0f}, {1.0f, 1.0f, 1.0f, 0.5f}, 0.25f},
        // Far from the middle, where the fringe's ghosts show.
        {platform::SpriteId::Pentagon, 12.0f, {1.4f, 1.0f}, {-7.0f, 3.5f}, {0.3f, 0.4f, 1.0f, 1.0f}, 0.12f},
    };
    platform::OffscreenCanvas canvas(640, 360);
    ASSERT_TRUE(canvas.ready());
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.rotation);
        platform::RenderSystem system;
        platform::Engine engine;
        engine.services().provide(&system);
        engine.scene().createObject("camera").addComponent<platform::Camera>().setOrthographicSize(5.0f);
        platform::GameObject& object = engine.scene().createObject("sprite");
        object.setPosition(c.position);
        object.setRotation(c.rotation);
        object.setLocalScale(c.scale);
        auto& sprite = object.addComponent<platform::SpriteRenderer>(c.sprite);
        sprite.setColor(c.color);
        sprite.setSize({1.5f, 1.5f});
        engine.scene().awakenAll();
        system.postProcess().chromaticAberration.intensity = 1.0f;

        const platform::Pixmap usual = canvas.draw(engine, system);
        canvas.draw(engine, system);
        const platform::Pixmap copied = canvas.draw(engine, system);
        ASSERT_EQ(usual.rgba.size(), copied.rgba.size());
        int differing = 0;
        int inked = 0;
        int largest = 0;
        for (std::size_t i = 0; i < usual.rgba.size(); ++i) {
            if (i % 4 == 3) {
                continue;
            }
            const int step = std::abs(static_cast<int>(usual.rgba[i]) - static_cast<int>(copied.rgba[i]));
            largest = std::max(largest, step);
            differing += step > 8 ? 1 : 0;
            // Drawn on: anything that is not the background of the picture's corner.
            inked += usual.rgba[i] != usual.rgba[i % 4] ? 1 : 0;
        }
        ASSERT_GT(inked, 1000);
        // A turn rounded to the degree and a whole-pixel place move the rim by a pixel at most: a few
        // edge pixels differ, never the body, never a dark seam round it.
        EXPECT_LT(static_cast<float>(differing), c.rimShare * static_cast<float>(inked))
            << "largest step " << largest;
    }
}

TEST(ReadyCopies, CopiesOfTurningShapesKeepWithinAScreensWorthOfPixels) {
    constexpr int kWidth = 320;
    constexpr int kHeight = 180;
    constexpr std::size_t kScreenBytes = std::size_t{4} * kWidth * kHeight;
    platform::OffscreenCanvas canvas(kWidth, kHeight);
    ASSERT_TRUE(canvas.ready());
    platform::RenderSystem system;
    platform::Engine engine;
    engine.services().provide(&system);
    engine.scene().createObject("camera").addComponent<platform::Camera>().setOrthographicSize(5.0f);
    std::vector<platform::GameObject*> shapes;
    for (int i = 0; i < 60; ++i) {
        platform::GameObject& object = engine.scene().createObject("shape");
        object.setPosition(
            {-8.0f + static_cast<float>(i % 10) * 1.7f, -4.0f + static_cast<float>(i / 10) * 1.6f});
        auto& sprite = object.addComponent<platform::SpriteRenderer>(platform::SpriteId::Triangle);
        sprite.setColor({0.9f, 0.4f + 0.01f * static_cast<float>(i), 0.2f, 1.0f});
        sprite.setSize({1.5f, 1.5f});
        shapes.push_back(&object);
    }
    engine.scene().awakenAll();
    std::size_t most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        // A degree every other frame: each angle is drawn twice, so a copy is made of it.
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            shapes[i]->setRotation(static_cast<float>(frame / 2) + 7.0f * static_cast<float>(i));
        }
        canvas.draw(engine, system);
        most = std::max(most, canvas.readyCopyBytes());
        ASSERT_LE(canvas.readyCopyBytes(), kScreenBytes) << "frame " << frame;
    }
    // The copies are made all the same, up to the budget.
    EXPECT_GT(most, kScreenBytes / 2);
}

} // namespace
