#pragma once
// Where input comes from: the window's event pump, a script (tests and the bot) or a replay.

#include "platform/input/InputFrame.h"

#include <optional>

namespace platform {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// The device state for the frame about to run. A press and release that both happened since
    /// the last poll must be reported over two polls, so no tap is lost.
    virtual InputFrame poll() = 0;
    /// Where a mouse rests over the window with no button down (pixels, y up), if it does. Buttons
    /// light up under it; it changes nothing else, so replays neither record nor need it.
    virtual std::optional<Vec2> hover() const { return std::nullopt; }
};

} // namespace platform
