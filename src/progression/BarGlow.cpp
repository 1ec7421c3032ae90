/*
 * Shows or hides the glow image and, between Play and Stop, scales this object by a sine wave run
 * on unscaled time, so slow motion does not slow the pulse.
 */
#include "progression/BarGlow.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace {

// Two soft pulses a second, between 80 % and 120 % of the glow's size.
constexpr float kPulsesPerSecond = 2.0f;
constexpr float kPulseDepth = 0.2f;
constexpr float kTwoPi = 6.2831853f;

} // namespace

void BarGlow::onCreate() {
    if (glow != nullptr) {
        glow->setEnabled(false);
    }
}

void BarGlow::Play() {
    stopped_ = false;
    if (glow != nullptr) {
        glow->setEnabled(true);
    }
}

void BarGlow::Stop() {
    stopped_ = true;
    if (glow != nullptr) {
        glow->setEnabled(false);
    }
}

void BarGlow::onUpdate() {
    if (stopped_) {
        return;
    }
    clock_ += engine().time().unscaledDeltaTime;
    // An eighth of a second in, the sine is at 1 and the scale at 1.2.
    const float pulse = 1.0f + kPulseDepth * std::sin(clock_ * kPulsesPerSecond * kTwoPi);
    gameObject().setLocalScale({pulse, pulse});
}
