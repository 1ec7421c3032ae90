#pragma once
// On every entity: its kind's colour in both palettes and the renderers that wear it (the body,
// and decorations such as spikes and glows drawn in the kind's colour), so that a change of palette
// repaints the entities already in the world at once.

#include "platform/core/Color.h"
#include "platform/core/Component.h"

#include <vector>

namespace platform {
class SpriteRenderer;
}

namespace Entities {

class KindPaint : public platform::Component {
public:
    platform::Color standard;
    platform::Color safe;
    /// Renderers on the entity and its children, each keeping its own opacity.
    std::vector<platform::SpriteRenderer*> tinted;

    /// Gives every tinted renderer the kind's colour in the palette now chosen.
    void Paint();
};

} // namespace Entities
