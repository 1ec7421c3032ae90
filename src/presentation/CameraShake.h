#pragma once
// Shakes the camera about its resting place; anyone can ask for a shake without a reference.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

class CameraShake : public platform::Behaviour {
public:
    /// Seconds of shaking left (shared by the class).
    static inline float shakeDuration = 0.0f;
    /// Current shake radius in world units (shared by the class).
    static inline float shakeAmount = 0.7f;

    /// The share of every requested strength that is shaken (the player's shake option: 1, a third
    /// or 0). Shared by the class, like the shake itself.
    static inline float strengthScale = 1.0f;

    /// Replaces whatever shake is running with a new one, its strength scaled by strengthScale; with
    /// a scale of 0 the request is ignored.
    static void ShakeOnce(float lenght, float strength);

    platform::ObjectHandle camTransform;
    float vel = 0.0f;
    platform::Vec2 vel2;
    platform::Vec2 originalPos;

protected:
    void onCreate() override;
    void onUpdate() override;
};
