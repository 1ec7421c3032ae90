/*
 * Sets one of two stored colours, chosen by KindPalette's shared switch.
 */
#include "entities/KindPaint.h"

#include "entities/KindPalette.h"
#include "platform/render/SpriteRenderer.h"

namespace Entities {

void KindPaint::Paint() {
    const platform::Color c = KindPalette::colourSafe ? safe : standard;
    for (platform::SpriteRenderer* renderer : tinted) {
        // Only alpha survives from the old colour.
        renderer->setColor(c.withAlpha(renderer->color().a));
    }
}

} // namespace Entities
