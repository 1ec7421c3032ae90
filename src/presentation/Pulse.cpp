/*
 * Takes the object's scale at start as its resting size and eases the current scale towards that
 * size times a factor from the triangle wave, with velP carrying the smoothing's velocity between
 * frames.
 */
#include "presentation/Pulse.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SmoothDamp.h"
#include "presentation/TriangleWave.h"

void Pulse::onStart() {
    defaultScale = gameObject().localScale();
}

void Pulse::onUpdate() {
    const platform::Time& time = engine().time();
    const float f = baseStart + triangleWave(static_cast<float>(time.time) * speed, difference);
    platform::GameObject& object = gameObject();
    object.setLocalScale(platform::smoothDamp(object.localScale(), defaultScale * f, velP, spasm,
                                              platform::kUnlimitedSpeed, time.deltaTime));
}
