#pragma once
// The colour of the save record and the palette: four reals in [0, 1].

#include "platform/core/Color.h"

namespace Game {

/// An RGBA colour, each component in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const Color&, const Color&) = default;

    /// The same colour for the renderers.
    platform::Color toPlatform() const { return {r, g, b, a}; }
};

} // namespace Game
