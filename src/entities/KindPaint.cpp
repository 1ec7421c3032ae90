/*
 * Picks one of two stored colours by the current effects context and writes it to each tinted
 * renderer, whose pointers must still be valid.
 */
#include "entities/KindPaint.h"

#include "platform/render/SpriteRenderer.h"
#include "run/EffectsContext.h"

namespace Entities {

void KindPaint::Paint() {
    const platform::Color c = Run::EffectsContext::Current().colourSafe ? safe : standard;
    for (platform::SpriteRenderer* renderer : tinted) {
        renderer->setColor(c.withAlpha(renderer->color().a));
    }
}

} // namespace Entities
