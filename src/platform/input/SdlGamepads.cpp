/*
 * Translates SDL controller events into PadTracker calls and owns the open controller handles.
 * Events come in through handle, either passed in directly or drawn from SDL's queue by
 * pumpEvents. A pad is opened on its added event and known from then on by its instance id, which
 * keys both open_ and the tracker.
 */
#include "platform/input/SdlGamepads.h"

#include "platform/core/Log.h"
#include "platform/input/SdlPadButtons.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace platform {
namespace {

// Buttons missing from the table give nullopt, and handle then ignores them.
std::optional<PadButton> padButton(Uint8 button) {
    for (const auto& [ours, sdl] : kSdlPadButtons) {
        if (sdl == button) {
            return ours;
        }
    }
    return std::nullopt;
}

// SDL's axes: sticks from -32768 to 32767 with y pointing down, triggers from 0 to 32767.
std::optional<std::pair<PadAxis, float>> padAxis(Uint8 axis, Sint16 value) {
    // The negative end reaches one step further than the positive: -32768 / 32767 is just below
    // -1, so it is clamped.
    const float v = std::clamp(static_cast<float>(value) / kSdlAxisRange, -1.0f, 1.0f);
    switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
        return std::pair{PadAxis::LeftX, v};
    case SDL_CONTROLLER_AXIS_LEFTY:
        // Negated because the tracker's y axis points up.
        return std::pair{PadAxis::LeftY, -v};
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        return std::pair{PadAxis::LeftTrigger, v};
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
        return std::pair{PadAxis::RightTrigger, v};
    default:
        return std::nullopt;
    }
}

} // namespace

SdlGamepads::SdlGamepads() {
    available_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!available_) {
        log(std::string("No gamepad support: ") + SDL_GetError());
    }
    // Pads already plugged in arrive as "added" events with the first event pump.
}

SdlGamepads::~SdlGamepads() {
    // Handles are closed while the subsystem that owns them is still running.
    for (const auto& [instance, controller] : open_) {
        SDL_GameControllerClose(controller);
    }
    // SDL counts subsystem starts, so only a successful start is matched by a quit.
    if (available_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlGamepads::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added event SDL puts a device index in which; the other pad events carry the
        // instance id.
        open(event.cdevice.which);
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        close(event.cdevice.which);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::optional<PadButton> button = padButton(event.cbutton.button)) {
            tracker_.button(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        // The event counts as taken even when its button is not one the game uses.
        return true;
    case SDL_CONTROLLERAXISMOTION:
        if (const auto axis = padAxis(event.caxis.axis, event.caxis.value)) {
            tracker_.axis(event.caxis.which, axis->first, axis->second);
        }
        return true;
    default:
        return false;
    }
}

void SdlGamepads::pumpEvents() {
    if (!available_) {
        return;
    }
    SDL_PumpEvents();
    std::array<SDL_Event, 32> events{};
    while (true) {
        // The type range limits what is removed from the queue to controller events.
        const int count = SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_GETEVENT,
                                         SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED);
        for (int i = 0; i < count; ++i) {
            handle(events[static_cast<std::size_t>(i)]);
        }
        // A full batch may mean more are waiting, so the loop goes round again; a short batch, or
        // the negative count of an error, ends it.
        if (count < static_cast<int>(events.size())) {
            break;
        }
    }
}

void SdlGamepads::open(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        log(std::string("Could not open a gamepad: ") + SDL_GetError());
        return;
    }
    // Device indices shift as pads come and go, while the instance id stays the same for as long
    // as the pad is connected.
    const std::int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    const bool known =
        std::any_of(open_.begin(), open_.end(), [instance](const auto& o) { return o.first == instance; });
    if (known) {
        // Opened twice (SDL counts opens): one close evens it out.
        SDL_GameControllerClose(controller);
        return;
    }
    open_.emplace_back(instance, controller);
    // Attaching comes before the controls are read below, since the tracker drops input for ids it
    // does not know.
    tracker_.attach(instance);
    // Controls already held as the pad arrives send no event of their own: read them now.
    for (const auto& [ours, sdl] : kSdlPadButtons) {
        if (SDL_GameControllerGetButton(controller, sdl) != 0) {
            tracker_.button(instance, ours, true);
        }
    }
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
        const Sint16 value = SDL_GameControllerGetAxis(controller, static_cast<SDL_GameControllerAxis>(axis));
        if (const auto ours = padAxis(static_cast<Uint8>(axis), value)) {
            tracker_.axis(instance, ours->first, ours->second);
        }
    }
    const char* name = SDL_GameControllerName(controller);
    log(std::string("Gamepad connected: ") + (name != nullptr ? name : "unnamed"));
}

void SdlGamepads::close(std::int32_t instance) {
    const auto found =
        std::find_if(open_.begin(), open_.end(), [instance](const auto& o) { return o.first == instance; });
    // A removal for a pad that was never opened, for instance because opening failed, ends here.
    if (found == open_.end()) {
        return;
    }
    // The handle is closed before its entry is erased, because erasing invalidates the iterator.
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    tracker_.detach(instance);
    log("Gamepad disconnected");
}

} // namespace platform
