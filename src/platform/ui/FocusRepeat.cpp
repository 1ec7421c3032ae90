#include "platform/ui/FocusRepeat.h"

#include <cmath>

namespace platform {
namespace {

// Repeats due by a time held: none before the delay, one at it, one more each interval after.
int repeatsBy(float seconds) {
    if (seconds < FocusRepeat::kDelay) {
        return 0;
    }
    return 1 + static_cast<int>(std::floor((seconds - FocusRepeat::kDelay) / FocusRepeat::kInterval));
}

} // namespace

std::optional<FocusMove> FocusRepeat::next(std::optional<FocusMove> pressed,
                                           const std::function<bool(FocusMove)>& held, float delta) {
    if (pressed) {
        holding_ = pressed;
        heldFor_ = 0.0f;
        return pressed;
    }
    if (!holding_ || !held(*holding_)) {
        holding_.reset();
        return std::nullopt;
    }
    const int before = repeatsBy(heldFor_);
    heldFor_ += delta;
    // A long frame makes at most one move: a stalled window does not send the focus flying.
    return repeatsBy(heldFor_) > before ? holding_ : std::nullopt;
}

} // namespace platform
