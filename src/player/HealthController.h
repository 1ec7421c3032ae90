#pragma once
// The on-screen health bar: its fill follows the player's health at the same real-time pace
// whatever the time scale.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/core/Vec2.h"

namespace UI {

class HealthController : public platform::Behaviour, public platform::UniqueInstance<HealthController> {
public:
    /// The bar's fill, scaled along x.
    platform::ObjectHandle green;
    platform::Vec2 defaultScale{1.0f, 1.0f};
    platform::Vec2 velScale;
    float scaleSpeed = 0.05f;

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;
};

} // namespace UI
