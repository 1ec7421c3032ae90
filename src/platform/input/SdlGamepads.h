#pragma once
// The gamepads SDL knows, through its game controller interface (which maps every known pad to one
// layout: face buttons by position, a d-pad, two sticks, two triggers). Pads found at start and pads
// plugged in later are opened as their events arrive; unplugged ones are closed. The state goes to
// a PadTracker, which the window's input source reads into each frame.

#include "platform/input/PadTracker.h"

#include <cstdint>
#include <vector>

union SDL_Event;
struct _SDL_GameController;

namespace platform {

class SdlGamepads {
public:
    /// Starts SDL's game controller support; without it (a log line says why) no pad is ever seen.
    SdlGamepads();
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    /// Whether SDL's game controller support started.
    bool available() const { return available_; }
    /// Takes a pad event (plugged in or out, a button, an axis); false for any other event.
    bool handle(const SDL_Event& event);
    /// Reads the pad events waiting in SDL's queue and leaves every other event there; for use
    /// without a window, whose event pump would otherwise hand them over.
    void pumpEvents();
    /// Fills the pad part of the next frame.
    void poll(InputFrame& frame) { tracker_.poll(frame); }
    /// Lets go of every control (the window lost focus and stops receiving pad events).
    void releaseAll() { tracker_.releaseAll(); }
    /// Pads open now.
    std::size_t padCount() const { return open_.size(); }

private:
    void open(int deviceIndex);
    void close(std::int32_t instance);

    bool available_ = false;
    std::vector<std::pair<std::int32_t, _SDL_GameController*>> open_;
    PadTracker tracker_;
};

} // namespace platform
