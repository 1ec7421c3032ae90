// The layout check itself: each kind of fault it exists to catch is reported, and a sound layout
// passes (a caption with its margin, a text wholly behind a card, a button on a card over the ground).

#include "LayoutCheck.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Vec2;
namespace anchors = platform::anchors;

// Builds small interfaces by hand, without the game, and runs the layout check on them. The
// helpers are public because the cases below are plain functions without captures, which reach
// them through a reference to the fixture.
class LayoutCheckTest : public ::testing::Test {
public:
    // The render system is provided before a helper creates an object, so it is already there when
    // components are awakened.
    LayoutCheckTest() { engine.services().provide(&renderSystem); }

    void button(const char* name, Vec2 anchor, Vec2 offset, Vec2 size) {
        platform::GameObject& o = engine.scene().createObject(name);
        o.addComponent<platform::UiRect>(anchor, offset, size);
        o.addComponent<platform::Image>();
        o.addComponent<platform::Button>();
        // Awakened only once all its components are on it; the other helpers keep the same order.
        engine.scene().awaken(o);
    }
    void label(const char* text, Vec2 anchor, Vec2 offset, float fontSize) {
        platform::GameObject& o = engine.scene().createObject(text);
        // The rectangle is 100 wide whatever the text, so a long text runs past it. The check has
        // to measure the text, not the rectangle.
        o.addComponent<platform::UiRect>(anchor, offset, Vec2{100.0f, fontSize * 1.4f});
        o.addComponent<platform::TextLabel>(text, fontSize);
        engine.scene().awaken(o);
    }
    /// A button with a centred caption a unit (7.2 px at 1280x720) clear of its sides.
    void captioned(const char* name, Vec2 offset, Vec2 size, const char* text, float fontSize, float inset) {
        platform::GameObject& o = engine.scene().createObject(name);
        o.addComponent<platform::UiRect>(anchors::kCenter, offset, size);
        o.addComponent<platform::Image>();
        o.addComponent<platform::Button>();
        platform::GameObject& caption = engine.scene().createObject(std::string(name) + " Caption", &o);
        // The caption takes the button's rectangle less the inset on each side: with 7.2, a button
        // 300 wide leaves 285.6 for the words. Order 1 draws them above the button's image.
        caption.addComponent<platform::UiRect>().setFillsParent(true, inset);
        caption.addComponent<platform::TextLabel>(text, fontSize).setSortOrder(1);
        engine.scene().awaken(o);
    }
    /// An image of its own size drawn at the given order.
    void picture(const char* name, Vec2 offset, Vec2 size, int order) {
        platform::GameObject& o = engine.scene().createObject(name);
        o.addComponent<platform::UiRect>(anchors::kCenter, offset, size);
        o.addComponent<platform::Image>().setSortOrder(order);
        engine.scene().awaken(o);
    }

    /// A rounded plate (a card) of its own size drawn at the given order.
    void plate(Vec2 anchor, Vec2 offset, Vec2 size, int order) {
        // The name is fixed, so that a case can find the plate again to scale it or make it modal.
        platform::GameObject& o = engine.scene().createObject("Card");
        o.addComponent<platform::UiRect>(anchor, offset, size);
        o.addComponent<platform::Image>(platform::SpriteId::Plate).setSortOrder(order);
        engine.scene().awaken(o);
    }

    /// A veil over the whole window, drawn under everything else.
    platform::GameObject& veil(const char* name) {
        platform::GameObject& o = engine.scene().createObject(name);
        // Without a parent object, filling the parent means filling the window.
        o.addComponent<platform::UiRect>().setFillsParent(true);
        o.addComponent<platform::Image>().setSortOrder(-1);
        engine.scene().awaken(o);
        return o;
    }

    // Declared before the engine, so it is destroyed after it: the engine holds a pointer to it as
    // a service.
    platform::RenderSystem renderSystem;
    platform::Engine engine;
};

TEST_F(LayoutCheckTest, ReportsEachKindOfFaultAndPassesASoundLayout) {
    // A null expectation means that nothing may be reported. Otherwise there must be exactly one
    // problem, and its text must contain the given words.
    struct Case {
        const char* what;
        void (*build)(LayoutCheckTest&);
        const char* reported;
    };
    const Case cases[] = {
        {"buttons apart, text inside",
         [](LayoutCheckTest& t) {
             t.button("A", anchors::kBottom, {0.0f, 100.0f}, {200.0f, 80.0f});
             // A reaches from 100 to 180 above the foot of the window and B starts at 180: a
             // shared edge is not an overlap. In the next case B starts at 170.
             t.button("B", anchors::kBottom, {0.0f, 180.0f}, {200.0f, 80.0f});
             t.label("Title", anchors::kTop, {0.0f, -20.0f}, 40.0f);
         },
         nullptr},
        {"two buttons overlap by 10 px",
         [](LayoutCheckTest& t) {
             t.button("A", anchors::kBottom, {0.0f, 100.0f}, {200.0f, 80.0f});
             t.button("B", anchors::kBottom, {0.0f, 170.0f}, {200.0f, 80.0f});
         },
         "buttons overlap: A"},
        // A label's own rectangle is narrow; its text runs past it, and past the window's edge.
        {"text runs off the right edge",
         [](LayoutCheckTest& t) {
             t.label("A long line of text that does not fit", anchors::kRight, {0.0f, 0.0f}, 40.0f);
         },
         "leaves the window"},
        {"a button off the top",
         [](LayoutCheckTest& t) {
             // The button's top edge is placed 40 above the window's, so half of its height of 80
             // is outside.
             t.button("High", anchors::kTop, {0.0f, 40.0f}, {200.0f, 80.0f});
         },
         "High leaves the window"},
        {"a button in the readout's corner",
         [](LayoutCheckTest& t) {
             t.button("Corner", anchors::kBottomLeft, {0.0f, 0.0f}, {100.0f, 60.0f});
         },
         "Corner lies on the frame-time readout"},
        {"captions a unit clear of their buttons' sides",
         [](LayoutCheckTest& t) {
             t.captioned("Wide", {}, {300.0f, 60.0f}, "PLAY", 24.0f, 7.2f);
         },
         nullptr},
        {"a caption that runs to its button's edge",
         [](LayoutCheckTest& t) {
             // The button spans 585 to 695 across the window. The text is 119 px wide and spans
             // 580.5 to 699.5, so it passes each side by 4.5 px.
             t.captioned("Tight", {}, {110.0f, 60.0f}, "SETTINGS", 24.0f, 0.0f);
         },
         "\"SETTINGS\" (580.5, 346)-(699.5, 374) leaves the margin of its button Tight"},
        {"two texts that overlap",
         [](LayoutCheckTest& t) {
             t.label("SCORE", anchors::kTop, {0.0f, -20.0f}, 40.0f);
             // The two rectangles are 56 high and start 20 and 60 below the top: the first ends at
             // 76, so they share 16.
             t.label("BEST", anchors::kTop, {0.0f, -60.0f}, 40.0f);
         },
         "\"SCORE\""},
        {"an icon drawn over a text",
         [](LayoutCheckTest& t) {
             t.label("SHOP", anchors::kCenter, {}, 40.0f);
             // The picture covers only part of the word, which is a fault. The card in the next
             // case hides its text completely, and a text that cannot be seen is not reported.
             t.picture("Ball", {50.0f, 0.0f}, {40.0f, 40.0f}, 5);
         },
         "Ball"},
        {"a card over the whole of a text behind it",
         [](LayoutCheckTest& t) {
             t.label("Deaths", anchors::kCenter, {}, 20.0f);
             t.picture("Card", {}, {400.0f, 200.0f}, 5);
         },
         nullptr},
        {"neighbouring captions drawn at different sizes",
         [](LayoutCheckTest& t) {
             // Both captions ask for the same size, 20 enlarged to 25, but have only 135.6 across.
             // The longer word has to be drawn smaller, and neighbours of unequal size are
             // reported.
             t.engine.services().find<platform::RenderSystem>()->setTextScale(1.25f);
             t.captioned("Shop", {-100.0f, 0.0f}, {150.0f, 60.0f}, "SHOP", 20.0f, 7.2f);
             t.captioned("Customize", {100.0f, 0.0f}, {150.0f, 60.0f}, "CUSTOMIZE", 20.0f, 7.2f);
         },
         "is drawn at"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.build(*this);
        const std::vector<std::string> problems = testsupport::layoutProblems(renderSystem);
        if (c.reported == nullptr) {
            EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        } else {
            // Exactly one, so a fault may neither be reported twice nor bring other findings with
            // it.
            ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems.front());
            EXPECT_NE(problems.front().find(c.reported), std::string::npos) << problems.front();
        }
        engine.scene().forEachObject([this](platform::GameObject& o) { engine.scene().destroy(o); });
        // The sweep clears the destroyed objects away, so the next case starts with an empty scene
        // and can use the same names again. The text scale is set back because one case enlarges
        // it.
        engine.scene().sweep();
        renderSystem.setTextScale(1.0f);
    }
}

// The world's camera of the lobby: 6 units either side of a centre 4 units above the ground line, so
// that the ground's top edge lies 120 px above the foot of a 1280x720 window.
constexpr float kGroundLine = -3.0f;

TEST_F(LayoutCheckTest, ButtonOnTheGroundStripIsReportedUnlessTheInterfaceHoldsIt) {
    platform::GameObject& view = engine.scene().createObject("Camera");
    view.setPosition({0.0f, 1.0f});
    // A half height of 6 shows 12 units on 720 px, 60 px to a unit. The view's foot is at 1 - 6 =
    // -5, so the ground line at -3 lies 2 units, or 120 px, above it.
    view.addComponent<platform::Camera>().setOrthographicSize(6.0f);
    engine.scene().awaken(view);
    struct Case {
        const char* what;
        void (*build)(LayoutCheckTest&);
        bool reported;
    };
    const Case cases[] = {
        {"above the ground's edge",
         [](LayoutCheckTest& t) {
             // The offset is that of the button's foot: at 121 it clears the ground's edge by 1
             // px, and at 116 in the next case it reaches 4 px into the strip.
             t.button("Start", anchors::kBottom, {0.0f, 121.0f}, {320.0f, 80.0f});
         },
         false},
        {"reaching a few pixels into the ground strip",
         [](LayoutCheckTest& t) {
             t.button("Start", anchors::kBottom, {0.0f, 116.0f}, {320.0f, 80.0f});
         },
         true},
        {"on the ground strip, on a card drawn under it",
         [](LayoutCheckTest& t) {
             // The plate spans 20 to 220 in height and 400 across, and the button 29 to 109 and
             // 320 across, so the plate holds all of it.
             t.plate(anchors::kBottom, {0.0f, 20.0f}, {400.0f, 200.0f}, -1);
             t.button("Start", anchors::kBottom, {0.0f, 29.0f}, {320.0f, 80.0f});
         },
         false},
        {"on the ground strip, on a card that holds only part of it",
         [](LayoutCheckTest& t) {
             // The plate now starts at 60, which leaves the lowest 31 px of the button on the bare
             // ground.
             t.plate(anchors::kBottom, {0.0f, 60.0f}, {400.0f, 200.0f}, -1);
             t.button("Start", anchors::kBottom, {0.0f, 29.0f}, {320.0f, 80.0f});
         },
         true},
        {"on the ground strip, on a card popping in that holds it once at rest",
         [](LayoutCheckTest& t) {
             t.plate(anchors::kBottom, {0.0f, 20.0f}, {400.0f, 200.0f}, -1);
             // At 0.6 the plate is only 240 wide, less than the button's 320. It passes because
             // the card is judged by its full size and not by the moment of its animation.
             t.engine.scene().find("Card")->setLocalScale({0.6f, 0.6f});
             t.button("Start", anchors::kBottom, {0.0f, 29.0f}, {320.0f, 80.0f});
         },
         false},
        {"on the ground strip, behind a modal card",
         [](LayoutCheckTest& t) {
             t.plate(anchors::kCenter, {}, {400.0f, 200.0f}, 5);
             // The button is not part of the modal card, so it is left out of the check while that
             // card is up.
             t.renderSystem.setModal(t.engine.scene().find("Card"));
             t.button("Start", anchors::kBottom, {0.0f, 29.0f}, {320.0f, 80.0f});
         },
         false},
        {"on the ground strip, on a card drawn over it",
         [](LayoutCheckTest& t) {
             // The place is the same as in the passing case and only the order differs: a card
             // drawn above the button does not serve as its ground.
             t.plate(anchors::kBottom, {0.0f, 20.0f}, {400.0f, 200.0f}, 1);
             t.button("Start", anchors::kBottom, {0.0f, 29.0f}, {320.0f, 80.0f});
         },
         true},
        {"on the ground strip, on the veil of its own screen",
         [](LayoutCheckTest& t) {
             platform::GameObject& screen = t.veil("Screen");
             t.button("Start", anchors::kBottom, {0.0f, 29.0f}, {320.0f, 80.0f});
             // The parent decides here: a veil holds the buttons of its own screen. The next case
             // has the same veil and button without that tie, and is reported.
             t.engine.scene().find("Start")->setParent(&screen);
         },
         false},
        {"on the ground strip, over a veil of another screen (the world dimmed)",
         [](LayoutCheckTest& t) {
             t.veil("Overlay");
             t.button("Start", anchors::kBottom, {0.0f, 29.0f}, {320.0f, 80.0f});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.build(*this);
        const std::vector<std::string> problems = testsupport::groundStripProblems(renderSystem, kGroundLine);
        if (c.reported) {
            ASSERT_EQ(problems.size(), 1u);
            EXPECT_NE(problems.front().find("Start"), std::string::npos) << problems.front();
        } else {
            EXPECT_TRUE(problems.empty()) << (problems.empty() ? "" : problems.front());
        }
        engine.scene().forEachObject([this, &view](platform::GameObject& o) {
            // The camera is made once, before the loop, and every case needs it to place the
            // ground line, so it alone is kept.
            if (&o != &view) {
                engine.scene().destroy(o);
            }
        });
        engine.scene().sweep();
        // The modal card was destroyed with its case, so the render system must let go of it
        // before the next check.
        renderSystem.setModal(nullptr);
    }
}

} // namespace
