#include "run/EffectsContext.h"

namespace Run {

void EffectsContext::ShakeOnce(float lenght, float strength) {
    // With shaking off a request changes nothing, not even the running smoothing.
    if (comfort.shake <= 0.0f) {
        return;
    }
    shakeDuration = lenght;
    shakeAmount = strength * comfort.shake;
}

void EffectsContext::SetShakeShare(float share) {
    comfort.shake = share;
    if (share <= 0.0f) {
        shakeDuration = 0.0f;
    }
}

} // namespace Run
