#pragma once
// An input source that plays a list of frames: tests script presses and drags with it, and the bot
// plays through it so it uses the same path as a person.

#include "platform/input/InputSource.h"

#include <deque>

namespace platform {

class ScriptedInput : public InputSource {
public:
    /// Queues one frame.
    void push(const InputFrame& frame) { frames_.push_back(frame); }
    /// Queues frames holding the pointer down at a pixel position.
    void hold(Vec2 pixels, int frames = 1);
    /// Queues frames with nothing pressed.
    void idle(int frames = 1);
    /// Queues a press at a position, a straight drag to another over the given frames, and a release.
    void drag(Vec2 fromPixels, Vec2 toPixels, int frames);
    /// Frames still queued.
    std::size_t pending() const { return frames_.size(); }
    /// Drops whatever is queued.
    void clear() { frames_.clear(); }

    /// The next queued frame; an empty queue reports nothing pressed.
    InputFrame poll() override;

private:
    std::deque<InputFrame> frames_;
};

} // namespace platform
