#pragma once
// Which of SDL's game controller buttons are which of ours, and the range of its axes, for the pads
// (SdlGamepads) and the virtual pad (VirtualGamepad). Aim is not here: it comes from the triggers.

#include "platform/input/InputFrame.h"

#include <SDL.h>

#include <array>
#include <utility>

namespace platform {

/// An SDL axis value at full deflection (sticks and triggers alike).
inline constexpr float kSdlAxisRange = 32767.0f;

inline constexpr std::array<std::pair<PadButton, SDL_GameControllerButton>, 9> kSdlPadButtons{{
    {PadButton::South, SDL_CONTROLLER_BUTTON_A},
    {PadButton::East, SDL_CONTROLLER_BUTTON_B},
    {PadButton::West, SDL_CONTROLLER_BUTTON_X},
    {PadButton::Start, SDL_CONTROLLER_BUTTON_START},
    {PadButton::Back, SDL_CONTROLLER_BUTTON_BACK},
    {PadButton::DpadUp, SDL_CONTROLLER_BUTTON_DPAD_UP},
    {PadButton::DpadDown, SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {PadButton::DpadLeft, SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {PadButton::DpadRight, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
}};

} // namespace platform
