/*
 * Keeps the set colour, the button's tint and the fade apart and multiplies them only when a
 * colour is asked for, so fades and state changes never alter the set colour.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Engine.h"

namespace platform {

void Graphic::crossFadeAlpha(float target, float duration, bool ignoreTimeScale) {
    fadeIgnoresTimeScale_ = ignoreTimeScale;
    fade_.start(target, duration);
}

Color Graphic::drawColor() const {
    return shown(color_);
}

// Alphas multiply: 0.8 under a 0.5 tint, halfway through a fade to zero from one, gives 0.2.
Color Graphic::shown(Color color) const {
    return {color.r * stateTint_.r, color.g * stateTint_.g, color.b * stateTint_.b,
            color.a * stateTint_.a * fade_.value()};
}

void Graphic::enableDrawing(DrawLayer layer, DrawKind kind) {
    registration_.attach(engine(), layer, kind, this);
}

void Graphic::onDisable() {
    registration_.detach();
}

void Graphic::onUpdate() {
    const Time& time = engine().time();
    fade_.advance(fadeIgnoresTimeScale_ ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace platform
