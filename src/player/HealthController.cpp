#include "player/HealthController.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"

#include <algorithm>
#include <cmath>

namespace UI {
namespace {

// Crimson rather than orange-red, so an empty bar never reads as lava.
constexpr platform::Color kEmpty{0.95f, 0.25f, 0.35f, 1.0f};
constexpr platform::Color kLow{1.0f, 0.72f, 0.2f, 1.0f};
constexpr platform::Color kFull{0.35f, 0.95f, 0.45f, 1.0f};
constexpr platform::Color kRefusedBack{0.8f, 0.1f, 0.12f, 0.85f};
// Two beats in a pulse; at its height the bar is this much larger.
constexpr float kBeats = 2.0f;
constexpr float kPulseGrowth = 0.14f;
// The hint eases in and gets out of the way quickly, as every panel does.
constexpr float kHintIn = 0.25f;
constexpr float kHintOut = 0.15f;
constexpr float kPi = 3.14159265f;

} // namespace

platform::Color HealthController::FillColor(float ratio) {
    const float r = std::clamp(ratio, 0.0f, 1.0f);
    constexpr float kLowAt = 1.0f / 3.0f;
    constexpr float kFullAt = 2.0f / 3.0f;
    if (r <= kLowAt) {
        return platform::lerp(kEmpty, kLow, r / kLowAt);
    }
    return platform::lerp(kLow, kFull, std::min((r - kLowAt) / (kFullAt - kLowAt), 1.0f));
}

float HealthController::PulseLevel() const {
    if (pulseLeft_ <= 0.0f) {
        return 0.0f;
    }
    const float s = std::sin(kPi * kBeats * (kPulseSeconds - pulseLeft_) / kPulseSeconds);
    return s * s;
}

void HealthController::onStart() {
    registerInstance(this);
    if (const platform::GameObject* fill = scene().get(green)) {
        defaultScale = fill->localScale();
    }
    if (back != nullptr) {
        backColor_ = back->color();
    }
    if (const platform::GameObject* p = scene().get(pulsing)) {
        pulsingScale_ = p->localScale();
    }
    fadeHint(0.0f, 0.0f);
    if (const Player::PlayerMovement* player = Player::PlayerMovement::Instance) {
        seenRefusals_ = player->health.refusedPresses;
    }
}

// The row goes when the run ends and takes the hint with it (the hint sits in the row). Each run
// starts with the bar at rest and nothing said: set here rather than when the row goes, because the
// row also goes when the scene is torn down, when its siblings may be gone already.
void HealthController::onEnable() {
    if (!started()) {
        return;
    }
    hintLeft_ = 0.0f;
    pulseLeft_ = 0.0f;
    fadeHint(0.0f, 0.0f);
    if (platform::GameObject* p = scene().get(pulsing)) {
        p->setLocalScale(pulsingScale_);
    }
    if (back != nullptr) {
        back->setColor(backColor_);
    }
}

void HealthController::onDestroy() {
    clearInstance(this);
}

void HealthController::onUpdate() {
    const Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    if (player == nullptr) {
        return;
    }
    followHealth(player->GetHealthRatio());
    noticeRefusedPress(player->health.refusedPresses);
    // The hint tells how health comes back: once it has, the hint has nothing left to say.
    if (player->health.currentHealth > 0.0f) {
        dismissHint();
    }
    animatePulse(engine().time().unscaledDeltaTime);
}

void HealthController::followHealth(float ratio) {
    platform::GameObject* fill = scene().get(green);
    if (fill == nullptr) {
        return;
    }
    const platform::Color color = FillColor(ratio);
    for (platform::Image* tinted : {fillImage, icon}) {
        if (tinted != nullptr) {
            tinted->setColor(color);
        }
    }
    const platform::Time& time = engine().time();
    // Snap to empty rather than creep towards zero for ever.
    if (ratio * defaultScale.x < 0.01f && fill->localScale().x < 0.01f) {
        fill->setLocalScale({0.0f, defaultScale.y});
        return;
    }
    fill->setLocalScale(platform::smoothDamp(fill->localScale(), {ratio * defaultScale.x, defaultScale.y},
                                             velScale, scaleSpeed * time.timeScale, platform::kUnlimitedSpeed,
                                             time.deltaTime));
}

void HealthController::noticeRefusedPress(int refusals) {
    if (refusals == seenRefusals_) {
        return;
    }
    seenRefusals_ = refusals;
    pulseLeft_ = kPulseSeconds;
    if (hint != nullptr && !hintShown_) {
        hintShown_ = true;
        hintLeft_ = kHintSeconds;
        fadeHint(1.0f, kHintIn);
    }
}

void HealthController::dismissHint() {
    if (hintLeft_ > 0.0f) {
        hintLeft_ = 0.0f;
        fadeHint(0.0f, kHintOut);
    }
}

void HealthController::animatePulse(float unscaledDelta) {
    if (hintLeft_ > 0.0f) {
        hintLeft_ = std::max(0.0f, hintLeft_ - unscaledDelta);
        if (hintLeft_ == 0.0f) {
            fadeHint(0.0f, kHintOut);
        }
    }
    if (pulseLeft_ <= 0.0f) {
        return;
    }
    pulseLeft_ = std::max(0.0f, pulseLeft_ - unscaledDelta);
    const float level = PulseLevel();
    if (platform::GameObject* p = scene().get(pulsing)) {
        p->setLocalScale(pulsingScale_ * (1.0f + kPulseGrowth * level));
    }
    if (back != nullptr) {
        back->setColor(platform::lerp(backColor_, kRefusedBack, level));
    }
}

void HealthController::fadeHint(float alpha, float seconds) {
    for (platform::Graphic* g :
         {static_cast<platform::Graphic*>(hint), static_cast<platform::Graphic*>(hintPlate)}) {
        if (g != nullptr) {
            g->crossFadeAlpha(alpha, seconds);
        }
    }
}

} // namespace UI
