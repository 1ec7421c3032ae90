#pragma once
// A gamepad that exists only in software (SDL's virtual joystick, shown to the game as a game
// controller): tests plug it in and out, press its buttons, pull its triggers and point its stick,
// and the game sees it through the same SDL events as a real pad. Needs SdlGamepads alive.

#include "platform/input/InputFrame.h"

struct _SDL_Joystick;

namespace platform {

class VirtualGamepad {
public:
    /// Plugs the pad in; check attached() (SDL may lack virtual joysticks).
    VirtualGamepad();
    /// Unplugs the pad if still plugged in.
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    /// Unplugs the pad, as pulling its cable would.
    void unplug();
    /// Presses or lets go of a button; Aim pulls the right trigger all the way or lets it go.
    void setButton(PadButton button, bool down);
    /// Points the left stick (x right, y up, each from -1 to 1).
    void setStick(Vec2 stick);
    /// Pulls the right trigger (0 to 1).
    void setTrigger(float pull);

private:
    _SDL_Joystick* joystick_ = nullptr;
    int deviceIndex_ = -1;
};

} // namespace platform
