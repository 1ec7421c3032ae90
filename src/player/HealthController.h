#pragma once
// The on-screen health bar: its fill follows the player's health at the same real-time pace
// whatever the time scale, and its colour runs from green through amber to red as health falls.
// A press that launches nothing because the health is empty makes the bar pulse red; the first
// such press of a session also shows a short hint beside the bar saying how health comes back,
// which leaves after a few seconds or as soon as there is health again.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/core/Vec2.h"

namespace platform {
class Image;
class TextLabel;
} // namespace platform

namespace UI {

class HealthController : public platform::Behaviour, public platform::UniqueInstance<HealthController> {
public:
    /// The bar's fill, scaled along x.
    platform::ObjectHandle green;
    platform::Vec2 defaultScale{1.0f, 1.0f};
    platform::Vec2 velScale;
    float scaleSpeed = 0.05f;

    /// The fill's image, tinted by the health left (optional).
    platform::Image* fillImage = nullptr;
    /// The icon beside the bar, tinted like the fill (optional).
    platform::Image* icon = nullptr;
    /// The bar's dark backing, flushed red by a refused press (optional).
    platform::Image* back = nullptr;
    /// What the pulse of a refused press scales: the bar with its icon (optional).
    platform::ObjectHandle pulsing;
    /// The hint shown on the first refused press (optional); kept faded out otherwise.
    platform::TextLabel* hint = nullptr;
    /// The plate behind the hint, fading with it (optional).
    platform::Image* hintPlate = nullptr;

    /// Seconds (real time) of a refused press's pulse, and of the hint on screen before it fades.
    static constexpr float kPulseSeconds = 0.5f;
    static constexpr float kHintSeconds = 3.0f;

    /// The fill colour for a health ratio in [0, 1]: red when nearly empty, amber at a third,
    /// green from two thirds up.
    static platform::Color FillColor(float ratio);
    /// How far into its pulse the bar is, 0 at rest and 1 at the height of a beat.
    float PulseLevel() const;
    /// Whether the hint has been shown in this session.
    bool HintShown() const { return hintShown_; }

protected:
    void onStart() override;
    void onUpdate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void followHealth(float ratio);
    void noticeRefusedPress(int refusals);
    void dismissHint();
    void animatePulse(float unscaledDelta);
    void fadeHint(float alpha, float seconds);

    int seenRefusals_ = 0;
    float pulseLeft_ = 0.0f;
    float hintLeft_ = 0.0f;
    bool hintShown_ = false;
    platform::Color backColor_;
    platform::Vec2 pulsingScale_{1.0f, 1.0f};
};

} // namespace UI
