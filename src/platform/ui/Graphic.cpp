/*
 * Multiplies base colour, state tint and fade into the drawn colour, and gives up the draw
 * registration on disabling.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/Engine.h"

namespace platform {

void Graphic::crossFadeAlpha(float target, float duration, bool ignoreTimeScale) {
    // Read again at each update, so a new call also decides the clock from then on; the fade
    // starts from the current alpha.
    fadeIgnoresTimeScale_ = ignoreTimeScale;
    fade_.start(target, duration);
}

Color Graphic::drawColor() const {
    return {color_.r * stateTint_.r, color_.g * stateTint_.g, color_.b * stateTint_.b,
            color_.a * stateTint_.a * fade_.value()};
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
