// Large text: a label grows by the text scale, but only as far as its text still fits its box across
// and high, and never below its designed size; labels that share size samples grow alike; in the
// world the view's width is the box.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

namespace {

TEST(TextFit, LargeTextGrowsAsFarAsItsBoxAllows) {
    platform::Engine engine;
    platform::GameObject& o = engine.scene().createObject("Label");
    auto& label = o.addComponent<platform::TextLabel>("WORDS", 20.0f);
    // Two pixels wide per letter and pixel of size, one line 1.25 pixels high per pixel of size.
    const platform::TextLabel::Measure measure = [](const std::string& text, int size) {
        return platform::Vec2{2.0f * static_cast<float>(text.size() * size),
                              1.25f * static_cast<float>(size)};
    };
    const struct {
        float uiScale;
        float textScale;
        platform::Vec2 room;
        int expected;
    } cases[] = {
        {1.0f, 1.0f, {1000.0f, 100.0f}, 20}, // normal text is the designed size, whatever the box
        {1.0f, 1.0f, {10.0f, 10.0f}, 20}, //   (even where it already overflows: that is the layout's affair)
        {1.0f, 1.25f, {1000.0f, 100.0f}, 25}, // large text in a roomy box
        {2.0f, 1.25f, {1000.0f, 100.0f}, 50}, //   scaled with the screen
        {1.0f, 1.25f, {230.0f, 100.0f}, 23},  // as large as fits across
        {1.0f, 1.25f, {250.0f, 31.25f}, 25},  //   exactly fits
        {1.0f, 1.25f, {1000.0f, 27.5f}, 22},  // as large as fits in height: a line higher than the box
                                              // would run into what lies above or below it
        {1.0f, 1.25f, {100.0f, 100.0f}, 20},  // never smaller than designed
        {1.0f, 1.25f, {0.0f, 0.0f}, 20},      //   nor larger in a box with no room
        {1.0f, 0.5f, {1000.0f, 100.0f}, 20},  // a scale below 1 shrinks nothing
    };
    for (const auto& c : cases) {
        EXPECT_EQ(label.shownPixelSize(c.uiScale, c.textScale, c.room, measure), c.expected)
            << c.uiScale << " " << c.textScale << " " << c.room.x << "x" << c.room.y;
    }
}

TEST(TextFit, LabelsSharingSamplesGrowAlike) {
    platform::Engine engine;
    platform::Scene& scene = engine.scene();
    auto& shortLabel = scene.createObject("Short").addComponent<platform::TextLabel>("SHOP", 20.0f);
    auto& longLabel = scene.createObject("Long").addComponent<platform::TextLabel>("CUSTOMIZE", 20.0f);
    const platform::TextLabel::Measure measure = [](const std::string& text, int size) {
        return platform::Vec2{2.0f * static_cast<float>(text.size() * size),
                              1.25f * static_cast<float>(size)};
    };
    // A box 396 pixels wide: "CUSTOMIZE" fits at 22, "SHOP" would grow to the full 25.
    const platform::Vec2 room{396.0f, 100.0f};
    ASSERT_EQ(shortLabel.shownPixelSize(1.0f, 1.25f, room, measure), 25);
    ASSERT_EQ(longLabel.shownPixelSize(1.0f, 1.25f, room, measure), 22);
    for (platform::TextLabel* label : {&shortLabel, &longLabel}) {
        label->setSizeSamples({"SHOP", "CUSTOMIZE"});
        EXPECT_EQ(label->shownPixelSize(1.0f, 1.25f, room, measure), 22) << label->text();
    }
    // A sample longer than anything shown holds room for a text to come (a price with more digits).
    shortLabel.setSizeSamples({"$10,000,000"});
    EXPECT_EQ(shortLabel.shownPixelSize(1.0f, 1.25f, room, measure), 20);
}

TEST(TextFit, LargeTextGrowsTheWorldsLabelsAsFarAsTheViewAllows) {
    platform::Engine engine;
    platform::GameObject& pop = engine.scene().createObject("Pop");
    pop.setLocalScale({2.0f, -1.5f});
    auto& label = pop.addComponent<platform::TextLabel>("+100", 0.8f);
    label.setWorldSpace(true);
    // Designed 0.8 on a scale of 1.5 (whichever way up): 1.2 units tall; the text is three times as
    // wide as its size.
    const struct {
        float textScale;
        float room;
        float expected;
    } cases[] = {
        {1.0f, 100.0f, 1.2f},  // normal text
        {1.25f, 100.0f, 1.5f}, // large text with room to spare
        {1.25f, 4.2f, 1.4f},   // as large as the view's width allows
        {1.25f, 2.0f, 1.2f},   // never below the designed size
        {0.5f, 100.0f, 1.2f},  // a scale below 1 shrinks nothing
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(label.worldHeight(c.textScale, 3.0f, c.room), c.expected)
            << c.textScale << " " << c.room;
    }
}

} // namespace
