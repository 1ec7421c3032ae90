/*
 * Registers a virtual joystick with SDL and drives it through its open handle. The setters convert
 * engine values to SDL's ranges and store them on the device; SDL turns them into events when it
 * next updates its joysticks. A null joystick_ marks a pad that failed to start or was unplugged,
 * and turns the setters and unplug into no-ops.
 */
#include "platform/input/VirtualGamepad.h"

#include "platform/core/Log.h"
#include "platform/input/SdlPadButtons.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace platform {
namespace {

Sint16 axisValue(float v) {
    // Scaling by 32767 both ways keeps the range symmetric: -1 becomes -32767, not -32768.
    return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * kSdlAxisRange));
}

// SDL maps a trigger from the joystick axis's whole range: -32768 is let go, 32767 pulled all the way.
Sint16 triggerValue(float pull) {
    // The pull is spread over all 65536 values: 0 gives -32768, 1 gives 32767, and 0.5 gives -0.5,
    // which rounds to -1.
    return static_cast<Sint16>(std::lround(std::clamp(pull, 0.0f, 1.0f) * 65535.0f - 32768.0f));
}

int sdlButton(PadButton button) {
    for (const auto& [ours, sdl] : kSdlPadButtons) {
        if (ours == button) {
            return sdl;
        }
    }
    return SDL_CONTROLLER_BUTTON_INVALID;
}

} // namespace

VirtualGamepad::VirtualGamepad() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // Declaring the full set of controller axes and buttons lets SDL's controller constants serve
    // directly as indices on this joystick.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Skyfling virtual pad";
    deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
    if (deviceIndex_ < 0) {
        log(std::string("No virtual gamepad: ") + SDL_GetError());
        return;
    }
    joystick_ = SDL_JoystickOpen(deviceIndex_);
    if (joystick_ == nullptr) {
        log(std::string("Could not open the virtual gamepad: ") + SDL_GetError());
        // Without this the device would stay plugged in with no handle to drive or unplug it.
        SDL_JoystickDetachVirtual(deviceIndex_);
        return;
    }
    // Axes start in the middle of their range, which for a trigger is half pulled.
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERLEFT, triggerValue(0.0f));
    SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, triggerValue(0.0f));
}

VirtualGamepad::~VirtualGamepad() {
    unplug();
}

void VirtualGamepad::unplug() {
    if (joystick_ == nullptr) {
        return;
    }
    // Device indices shift as pads come and go; the instance finds ours now.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(joystick_);
    // The instance id had to be read first, since the handle is no longer valid after this.
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (SDL_JoystickGetDeviceInstanceID(i) == instance) {
            SDL_JoystickDetachVirtual(i);
            // Stops at once, as detaching changes the device list being walked.
            return;
        }
    }
}

void VirtualGamepad::setButton(PadButton button, bool down) {
    if (button == PadButton::Aim) {
        // Aim has no button of its own, so it goes through the trigger.
        setTrigger(down ? 1.0f : 0.0f);
    } else if (joystick_ != nullptr) {
        SDL_JoystickSetVirtualButton(joystick_, sdlButton(button), down ? 1 : 0);
    }
}

void VirtualGamepad::setStick(Vec2 stick) {
    if (joystick_ != nullptr) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, axisValue(stick.x));
        // SDL's y axis points down.
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, axisValue(-stick.y));
    }
}

void VirtualGamepad::setTrigger(float pull) {
    if (joystick_ != nullptr) {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, triggerValue(pull));
    }
}

} // namespace platform
