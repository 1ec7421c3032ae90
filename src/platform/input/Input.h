#pragma once
// The input the game reads during a frame: pointer edges, touches, keys, the gamepad, and the aim
// that either the pointer or the gamepad holds.

#include "platform/input/InputFrame.h"

#include <optional>

namespace platform {

class InputSource;

/// Who holds the aim: nobody, the pointer (press, drag, release) or the gamepad (a trigger held
/// while the stick points).
enum class AimSource : std::uint8_t { None, Pointer, Pad };

/// The aim of one frame. Whoever starts an aim keeps it until they let go: a touch during a pad aim
/// (or a trigger during a drag) is not an aim of its own.
struct Aim {
    AimSource source = AimSource::None;
    /// The aim began this frame (held is then true as well).
    bool pressed = false;
    bool held = false;
    /// The aim ended this frame; pointer and stick are then where they last were while held.
    bool released = false;
    /// The pointer's position in pixels, y up (pointer aims).
    Vec2 pointer;
    /// The left stick (pad aims).
    Vec2 stick;
};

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
    /// The gamepad button is held this frame.
    bool padHeld(PadButton button) const { return current_.padButtonHeld(button); }
    /// The gamepad button went down this frame.
    bool padPressed(PadButton button) const {
        return current_.padButtonHeld(button) && !previous_.padButtonHeld(button);
    }
    /// The gamepad in use went away this frame (unplugged, or its battery ran out).
    bool padLost() const { return previous_.padInUse && !current_.padInUse; }
    /// Where a mouse rests with no button down this frame, if it does (see InputSource::hover);
    /// for a hover look only.
    std::optional<Vec2> hover() const { return hover_; }
    /// The aim of this frame, from the pointer or the gamepad.
    const Aim& aim() const { return aim_; }
    /// The raw state of this frame, as recorded in replays.
    const InputFrame& frame() const { return current_; }

private:
    void updateAim();

    InputFrame previous_;
    InputFrame current_;
    /// The last frame with a touch down; a release reports its touch from here.
    InputFrame lastHeld_;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    Aim aim_;
    std::optional<Vec2> hover_;
};

} // namespace platform
