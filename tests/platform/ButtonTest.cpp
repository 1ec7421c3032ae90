/*
 * Drives a button through whole frames of input and checks where it lies, when it clicks and how
 * its image looks. The fixture wires a render system into the engine and builds the object; the
 * tests feed in touches through frame(), or a mouse through a pointer tracker, and read the
 * results off the button, its image and the render system. Input has to begin a frame before the
 * start and update phases run, so that they see that frame's input.
 */
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/PointerTracker.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

// A 200x100 reference-pixel button anchored 20 px in from the bottom-right corner.
class ButtonTest : public ::testing::Test {
protected:
    // Declared before the engine, which is handed its address in SetUp: members are destroyed in
    // reverse order, so the engine goes first and never outlives it.
    platform::RenderSystem renderSystem;
    platform::Engine engine;
    platform::Button* button = nullptr;
    platform::Image* image = nullptr;
    int clicks = 0;

    void SetUp() override {
        engine.services().provide(&renderSystem);
        platform::GameObject& object = engine.scene().createObject("button");
        // The offset is counted from the corner, so -20 in x moves the button left of the right
        // edge and +20 in y lifts it off the bottom.
        object.addComponent<platform::UiRect>(platform::anchors::kBottomRight, Vec2{-20.0f, 20.0f},
                                              Vec2{200.0f, 100.0f});
        image = &object.addComponent<platform::Image>();
        button = &object.addComponent<platform::Button>();
        button->addClickListener([this] { ++clicks; });
        engine.scene().awaken(object);
    }

    // Plays one whole frame: touches is the number of fingers down and pixels is where the first
    // one is. A press or release shows only as a change between two calls, so a click takes a
    // frame with 1 and then one with 0.
    void frame(int touches, Vec2 pixels) {
        platform::InputFrame input;
        input.touchCount = touches;
        input.firstTouch = pixels;
        engine.input().beginFrame(input);
        engine.scene().runStartPhase();
        engine.scene().runUpdatePhase();
    }
};

TEST_F(ButtonTest, RectFollowsTheCornerInLandscapeAndPortrait) {
    struct Case {
        Vec2 screen;
        Vec2 min;
        Vec2 size;
    };
    // The reference side is the shorter one (720), so a 1440-high portrait screen doubles the layout.
    for (const Case& c : {Case{{1280.0f, 720.0f}, {1060.0f, 20.0f}, {200.0f, 100.0f}},
                          Case{{720.0f, 1280.0f}, {500.0f, 20.0f}, {200.0f, 100.0f}},
                          Case{{1440.0f, 2560.0f}, {1000.0f, 40.0f}, {400.0f, 200.0f}}}) {
        // At 1440x2560 the scale is 1440 / 720 = 2, so the left edge is 1440 - 2 * 20 - 2 * 200 =
        // 1000. At 1280x720 the scale is 1 and the edge is 1280 - 20 - 200 = 1060.
        renderSystem.setScreenSize(c.screen);
        const platform::ScreenRect rect = button->gameObject().getComponent<platform::UiRect>()->screenRect();
        EXPECT_NEAR(rect.min.x, c.min.x, 1e-3f);
        EXPECT_NEAR(rect.min.y, c.min.y, 1e-3f);
        EXPECT_NEAR(rect.size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(rect.size.y, c.size.y, 1e-3f);
    }
}

TEST_F(ButtonTest, ClicksOnlyForPressAndReleaseInside) {
    struct Case {
        const char* what;
        Vec2 press;
        Vec2 release;
        bool interactable;
        int clicks;
    };
    // On a 1280x720 screen the button covers x 1060 to 1260 and y 20 to 120: the second point lies
    // just within the far corner, the third 60 pixels to the left.
    const Vec2 inside{1100.0f, 60.0f};
    const Vec2 otherInside{1250.0f, 115.0f};
    const Vec2 outside{1000.0f, 60.0f};
    for (const Case& c : {Case{"press and release inside", inside, otherInside, true, 1},
                          Case{"release outside", inside, outside, true, 0},
                          Case{"press outside, release inside", outside, inside, true, 0},
                          Case{"disabled", inside, inside, false, 0}}) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        button->setInteractable(c.interactable);
        // An empty frame first, so that the next one starts a new press and does not continue an
        // earlier touch.
        frame(0, {});
        frame(1, c.press);
        EXPECT_EQ(button->pressed(), c.interactable && c.press == inside);
        // The finger moves while still down, because the frame that lifts it is given no real
        // position: the release has to be judged by the last point held.
        frame(1, c.release);
        EXPECT_EQ(clicks, 0) << "a click waits for the release";
        frame(0, {});
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_FALSE(button->pressed());
    }
}

TEST_F(ButtonTest, ShowsPressedAndDisabledLookAndReportsPointerOver) {
    frame(1, {1100.0f, 60.0f});
    EXPECT_EQ(image->stateTint(), button->pressedTint);
    EXPECT_FLOAT_EQ(image->stateScale(), button->pressedScale);
    EXPECT_TRUE(renderSystem.pointerOverButton({1100.0f, 60.0f}));
    frame(0, {});
    EXPECT_EQ(image->stateTint(), button->normalTint);
    EXPECT_FLOAT_EQ(image->stateScale(), 1.0f);
    // Pressed from the keys it shows the same look for a moment; it stays full size once disabled.
    button->activate();
    EXPECT_FLOAT_EQ(image->stateScale(), button->pressedScale);
    // No frame runs before the next check, so disabling has to drop the pressed scale at once.
    button->setInteractable(false);
    EXPECT_FLOAT_EQ(image->stateScale(), 1.0f);
    button->setInteractable(true);
    frame(0, {});
    button->setInteractable(false);
    EXPECT_EQ(image->stateTint(), button->disabledTint);
    EXPECT_FALSE(renderSystem.pointerOverButton({1100.0f, 60.0f}));
    button->gameObject().setActive(false);
    // Interactable again, so that only the inactive object can account for the answer.
    button->setInteractable(true);
    EXPECT_FALSE(renderSystem.pointerOverButton({1100.0f, 60.0f}));
}

TEST_F(ButtonTest, LightsUpUnderARestingMouse) {
    platform::PointerTracker mouse;
    const auto step = [&] {
        engine.input().beginFrame(&mouse);
        engine.scene().runStartPhase();
        engine.scene().runUpdatePhase();
    };
    const auto rest = [&](Vec2 at) {
        mouse.mouseMoved(at);
        step();
    };
    rest({1100.0f, 60.0f});
    EXPECT_EQ(image->stateTint(), button->hoverTint);
    // A white face cannot be tinted lighter: the lift shows the hover on every button.
    EXPECT_FLOAT_EQ(image->stateScale(), button->hoverScale);
    // Without this a hoverScale of 1 would pass the check above and the lift would not show.
    EXPECT_GT(button->hoverScale, 1.0f);
    rest({1000.0f, 60.0f});
    EXPECT_EQ(image->stateTint(), button->normalTint);
    EXPECT_FLOAT_EQ(image->stateScale(), 1.0f);
    rest({1100.0f, 60.0f});
    mouse.mouseButton(true, {1100.0f, 60.0f});
    step();
    EXPECT_EQ(image->stateTint(), button->pressedTint) << "held, it shows pressed";
    button->setInteractable(false);
    mouse.mouseButton(false, {1100.0f, 60.0f});
    rest({1100.0f, 60.0f});
    EXPECT_EQ(image->stateTint(), button->disabledTint) << "a disabled button does not light up";
    EXPECT_FLOAT_EQ(image->stateScale(), 1.0f) << "nor lift";
}

// Two overlapping buttons: "low" from (100, 100) to (300, 200), "high" from (200, 150) to (400, 250).
// Only the topmost button under the pointer that takes it may click.
TEST_F(ButtonTest, ClickGoesOnlyToTheTopmostTakingButton) {
    struct Case {
        const char* what;
        int lowOrder;
        int highOrder;
        bool highInteractable;
        Vec2 at;
        int lowClicks;
        int highClicks;
    };
    const Vec2 overlap{250.0f, 175.0f};
    for (const Case& c :
         {Case{"higher sort order wins the overlap", 0, 5, true, overlap, 0, 1},
          Case{"lower sort order loses even when enabled later", 5, 0, true, overlap, 1, 0},
          Case{"equal orders: the later enabled lies on top", 3, 3, true, overlap, 0, 1},
          Case{"a disabled top button lets the one below take it", 0, 5, false, overlap, 1, 0},
          Case{"outside the overlap the lower one clicks", 0, 5, true, {150.0f, 125.0f}, 1, 0}}) {
        SCOPED_TRACE(c.what);
        platform::Scene& scene = engine.scene();
        int lowClicks = 0;
        int highClicks = 0;
        // The listener keeps a reference to the counter passed in, which lives for one case only,
        // so the button must be gone before the next case.
        const auto make = [&](const char* name, Vec2 min, int order, int& counter) -> platform::Button& {
            platform::GameObject& object = scene.createObject(name);
            object.addComponent<platform::UiRect>(platform::anchors::kBottomLeft, min, Vec2{200.0f, 100.0f});
            object.addComponent<platform::Image>().setSortOrder(order);
            auto& b = object.addComponent<platform::Button>();
            b.addClickListener([&counter] { ++counter; });
            scene.awaken(object);
            return b;
        };
        platform::Button& low = make("low", {100.0f, 100.0f}, c.lowOrder, lowClicks);
        // Made after low, and so enabled after it, which is what decides the case of equal orders.
        platform::Button& high = make("high", {200.0f, 150.0f}, c.highOrder, highClicks);
        high.setInteractable(c.highInteractable);
        frame(0, {});
        frame(1, c.at);
        frame(0, {});
        EXPECT_EQ(lowClicks, c.lowClicks);
        EXPECT_EQ(highClicks, c.highClicks);
        // The next case makes another pair at the same spots; buttons left over from this one
        // would compete for its clicks.
        scene.destroy(low.gameObject());
        scene.destroy(high.gameObject());
        scene.sweep();
    }
}

} // namespace
