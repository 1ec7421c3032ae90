#pragma once
// The colour of the save record and the palette: four reals in [0, 1].

namespace Game {

/// An RGBA colour, each component in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    friend bool operator==(const Color&, const Color&) = default;
};

} // namespace Game
