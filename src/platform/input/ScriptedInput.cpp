/*
 * Builds gestures out of single frames in a queue, which poll hands out in order.
 */
#include "platform/input/ScriptedInput.h"

#include <algorithm>

namespace platform {

void ScriptedInput::hold(Vec2 pixels, int frames) {
    for (int i = 0; i < frames; ++i) {
        push(InputFrame::touching(pixels));
    }
}

void ScriptedInput::idle(int frames) {
    for (int i = 0; i < frames; ++i) {
        push(InputFrame{});
    }
}

void ScriptedInput::drag(Vec2 fromPixels, Vec2 toPixels, int frames) {
    // At least one step avoids dividing by zero. Both ends are included: 4 frames queue five
    // touches, at 0, 0.25, 0.5, 0.75 and 1.
    const int steps = std::max(1, frames);
    for (int i = 0; i <= steps; ++i) {
        hold(lerp(fromPixels, toPixels, static_cast<float>(i) / static_cast<float>(steps)));
    }
    idle();
}

InputFrame ScriptedInput::poll() {
    if (frames_.empty()) {
        return {};
    }
    InputFrame next = frames_.front();
    frames_.pop_front();
    return next;
}

} // namespace platform
