/*
 * Boils the player's flags and durations down to one phase with one clock, which restarts at each
 * phase change. Update stores the clock and the length; ring and secondsLeft only read them, so it
 * has to run first in a frame.
 */
#include "player/AutoCharge.h"

#include <algorithm>
#include <cmath>

namespace Player {

void AutoCharge::Update(bool ready, bool bouncing, float bounceSeconds, float cooldownSeconds, float delta,
                        float realDelta) {
    // A running bounce wins over the ready flag when both are set.
    const Phase now = bouncing ? Phase::Bouncing : ready ? Phase::Ready : Phase::Recharging;
    if (now != phase_) {
        phase_ = now;
        elapsed_ = 0.0f;
        if (now == Phase::Recharging && !explained_) {
            explained_ = true;
            hintLeft_ = kHintSeconds;
        }
    } else {
        elapsed_ += std::max(delta, 0.0f);
    }
    length_ = now == Phase::Bouncing ? bounceSeconds : cooldownSeconds;
    if (now != Phase::Recharging) {
        hintLeft_ = 0.0f;
    } else {
        hintLeft_ = std::max(0.0f, hintLeft_ - std::max(realDelta, 0.0f));
    }
}

void AutoCharge::Refused() {
    if (phase_ == Phase::Recharging) {
        explained_ = true;
        hintLeft_ = kHintSeconds;
    }
}

float AutoCharge::ring() const {
    if (phase_ == Phase::Ready) {
        return 1.0f;
    }
    const float done = length_ > 0.0f ? std::clamp(elapsed_ / length_, 0.0f, 1.0f) : 1.0f;
    return phase_ == Phase::Bouncing ? 1.0f - done : done;
}

int AutoCharge::secondsLeft() const {
    if (phase_ != Phase::Recharging) {
        return 0;
    }
    // The small subtraction absorbs rounding: with 2.00001 s left this gives 2, not 3.
    return std::max(0, static_cast<int>(std::ceil(length_ - elapsed_ - 1e-4f)));
}

} // namespace Player
