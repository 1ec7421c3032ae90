#include "presentation/CameraShake.h"

#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/SmoothDamp.h"
#include "run/EffectsContext.h"

void CameraShake::ShakeOnce(float lenght, float strength) {
    Run::EffectsContext::ShakeIfPresent(lenght, strength);
}

void CameraShake::onCreate() {
    if (scene().get(camTransform) == nullptr) {
        camTransform = gameObject().handle();
    }
    // The resting place is written back as a local position, so the camera sits in the scene where
    // its position equals its offset under the rig.
    originalPos = scene().get(camTransform)->position();
}

void CameraShake::onUpdate() {
    platform::Engine& e = engine();
    // The test shake's key is the advert's while one is on screen, like every other input.
    if (e.input().keyPressed(platform::Key::K) && !platform::advertOnScreen(e.services())) {
        ShakeOnce(0.1f, 3.0f);
    }
    platform::GameObject* shaken = scene().get(camTransform);
    if (shaken == nullptr) {
        return;
    }
    Run::EffectsContext* shake = Run::EffectsContext::Instance;
    const float delta = e.time().deltaTime;
    if (shake != nullptr && shake->shakeDuration > 0.0f) {
        const platform::Vec3 r = e.stream("shake").insideUnitSphere();
        const platform::Vec2 target = originalPos + platform::Vec2{r.x, r.y} * shake->shakeAmount;
        shaken->setLocalPosition(platform::smoothDamp(shaken->localPosition(), target, vel2, 0.05f,
                                                      platform::kUnlimitedSpeed, delta));
        shake->shakeDuration -= delta;
        shake->shakeAmount =
            platform::smoothDamp(shake->shakeAmount, 0.0f, vel, 0.7f, platform::kUnlimitedSpeed, delta);
    } else {
        shaken->setLocalPosition(originalPos);
    }
}
