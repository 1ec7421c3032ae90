/*
 * Drives an object's scale and a graphic's fade from one eased value, restarting from zero each
 * time it is enabled.
 */
#include "platform/ui/EaseIn.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace platform {

void EaseIn::onEnable() {
    age_ = 0.0f;
    show(0.0f);
}

void EaseIn::onUpdate() {
    if (age_ >= duration) {
        return;
    }
    age_ += engine().time().unscaledDeltaTime;
    show(duration > 0.0f ? std::min(age_ / duration, 1.0f) : 1.0f);
}

void EaseIn::show(float t) {
    // Ease out (cubic): most of the way in the first third.
    const float u = 1.0f - t;
    // At t = 0.5 this gives 0.875, so a fromScale of 0.96 has already grown to 0.995.
    const float eased = 1.0f - u * u * u;
    const float scale = fromScale + (1.0f - fromScale) * eased;
    gameObject().setLocalScale({scale, scale});
    if (fade != nullptr) {
        fade->setFadeAlpha(eased);
    }
}

} // namespace platform
