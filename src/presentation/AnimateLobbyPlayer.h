#pragma once
// The player's figure on the lobby screen: turns slowly and squashes to half height and back, endlessly.

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

class AnimateLobbyPlayer : public platform::Behaviour {
protected:
    void onStart() override;
    void onUpdate() override;

private:
    // Smoothing time of the squash, seconds.
    float speed = 2.0f;
    platform::Vec2 defaultScale;
    platform::Vec2 squashScale;
    platform::Vec2 desiredScale;
    platform::Vec2 scaleVel;
};
