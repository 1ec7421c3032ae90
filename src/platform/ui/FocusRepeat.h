#pragma once
// A held arrow key, d-pad button or stick keeps moving the focus, as a held key repeats in a text
// field: one move on the press, another after a short wait, then a steady run until it is let go.
// It counts real time, so it runs the same in slow motion and on a paused game's menus, and it reads
// only what is held at each frame, so a replay repeats exactly.

#include "platform/ui/FocusNavigation.h"

#include <functional>
#include <optional>

namespace platform {

class FocusRepeat {
public:
    /// Seconds a direction is held before it repeats, and between repeats after that.
    static constexpr float kDelay = 0.4f;
    static constexpr float kInterval = 0.1f;

    /// The move to make this frame: the one just pressed, if any, else the held one when its next
    /// repeat falls due. held tells whether a direction is still held; delta is the frame's real
    /// seconds.
    std::optional<FocusMove> next(std::optional<FocusMove> pressed,
                                  const std::function<bool(FocusMove)>& held, float delta);

private:
    std::optional<FocusMove> holding_;
    float heldFor_ = 0.0f;
};

} // namespace platform
