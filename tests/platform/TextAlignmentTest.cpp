// A label of several lines keeps each line where its alignment says, drawn off screen as a window
// shows it: a short line over a long one starts with it, sits in its middle, or ends with it.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The inked columns of one band of rows: the first and the last.
struct Span {
    int first = 1 << 30;
    int last = -1;
};

TEST(TextAlignment, EachLineOfALabelFollowsIt) {
    platform::OffscreenCanvas canvas(800, 300);
    ASSERT_TRUE(canvas.ready());
    for (const platform::TextAlignment alignment :
         {platform::TextAlignment::Left, platform::TextAlignment::Center, platform::TextAlignment::Right}) {
        platform::RenderSystem system;
        platform::Engine engine;
        engine.services().provide(&system);
        platform::GameObject& object = engine.scene().createObject("Label");
        object.addComponent<platform::UiRect>(platform::anchors::kCenter, platform::Vec2{},
                                              platform::Vec2{700.0f, 200.0f});
        auto& label = object.addComponent<platform::TextLabel>("ab\na much longer second line", 30.0f);
        label.setAlignment(alignment);
        engine.scene().awaken(object);
        const platform::Pixmap picture = canvas.draw(engine, system);
        ASSERT_FALSE(picture.rgba.empty());

        // The ink's rows, split in two at their middle: the short line above, the long one below.
        int top = picture.height;
        int bottom = -1;
        const auto inked = [&](int x, int y) { return picture.rgba[picture.offset(x, y)] > 128; };
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (inked(x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GT(bottom, top);
        const int middle = (top + bottom) / 2;
        Span lines[2];
        for (int y = top; y <= bottom; ++y) {
            Span& line = lines[y <= middle ? 0 : 1];
            for (int x = 0; x < picture.width; ++x) {
                if (inked(x, y)) {
                    line.first = std::min(line.first, x);
                    line.last = std::max(line.last, x);
                }
            }
        }
        const Span& shortLine = lines[0];
        const Span& longLine = lines[1];
        ASSERT_LT(shortLine.last - shortLine.first, (longLine.last - longLine.first) / 3);
        SCOPED_TRACE(static_cast<int>(alignment));
        switch (alignment) {
        case platform::TextAlignment::Left:
            EXPECT_LE(std::abs(shortLine.first - longLine.first), 3);
            break;
        case platform::TextAlignment::Center:
            EXPECT_LE(std::abs((shortLine.first + shortLine.last) - (longLine.first + longLine.last)), 6);
            break;
        case platform::TextAlignment::Right:
            EXPECT_LE(std::abs(shortLine.last - longLine.last), 3);
            break;
        }
    }
}

} // namespace
