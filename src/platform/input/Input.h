#pragma once
// The input the game reads during a frame: pointer edges, touches and keys.

#include "platform/input/InputFrame.h"

namespace platform {

class InputSource;

class Input {
public:
    /// Reads the source for a new frame and works out this frame's presses and releases.
    void beginFrame(InputSource* source);
    /// Sets the next frame directly (tests), as a source would report it.
    void beginFrame(const InputFrame& frame);

    /// The pointer (first touch or mouse button) went down this frame.
    bool pointerPressed() const { return pointerPressed_; }
    /// The pointer is down this frame.
    bool pointerHeld() const { return current_.touchCount > 0; }
    /// The pointer came up this frame.
    bool pointerReleased() const { return pointerReleased_; }
    /// Touches on the screen. In the frame a touch ends it is still counted, at its last position,
    /// so code that reads the touch on release still sees where it ended.
    int touchCount() const { return pointerReleased_ ? lastHeld_.touchCount : current_.touchCount; }
    /// The first touch's position in pixels, y up.
    Vec2 firstTouchPosition() const { return pointerReleased_ ? lastHeld_.firstTouch : current_.firstTouch; }
    /// The key is held this frame.
    bool keyHeld(Key key) const { return current_.keyHeld(key); }
    /// The key went down this frame.
    bool keyPressed(Key key) const { return current_.keyHeld(key) && !previous_.keyHeld(key); }
    /// The raw state of this frame, as recorded in replays.
    const InputFrame& frame() const { return current_; }

private:
    InputFrame previous_;
    InputFrame current_;
    /// The last frame with a touch down; a release reports its touch from here.
    InputFrame lastHeld_;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
};

} // namespace platform
