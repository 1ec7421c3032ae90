#pragma once
// Shakes the camera about its resting place; anyone can ask for a shake without a reference. The
// shake running and how strong the player lets it be are the scene's effects context; its chance
// comes from a stream of its own, so a shake, or none, never changes how a run plays.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

class CameraShake : public platform::Behaviour {
public:
    /// Replaces whatever shake is running with a new one, scaled by the player's shake option (see
    /// `Run::EffectsContext::ShakeOnce`); a scene without an effects context has nothing to shake.
    static void ShakeOnce(float lenght, float strength);

    platform::ObjectHandle camTransform;
    float vel = 0.0f;
    platform::Vec2 vel2;
    platform::Vec2 originalPos;

protected:
    void onCreate() override;
    void onUpdate() override;
};
