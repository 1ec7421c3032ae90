#pragma once
// Cutting a plate into nine pieces: a small square texture whose corners are drawn as they are and
// whose two middle texels are stretched across the sides and the middle of a larger rectangle.

#include <array>

namespace platform {

struct NineSlicePiece {
    /// The piece's texels in the square texture (x, y, width, height; y down like SDL's).
    std::array<int, 4> source{};
    /// Where it goes, in pixels from the rectangle's top-left corner (x, y, width, height).
    std::array<float, 4> target{};
};

/// The square texture's side for corners this many texels deep: both corners and two middle texels.
inline constexpr int nineSliceSide(int corner) {
    return 2 * corner + 2;
}

/// The nine pieces that draw a square texture of nineSliceSide(corner) over a width x height
/// rectangle; pieces with no room (a rectangle no wider than its corners) come out empty.
std::array<NineSlicePiece, 9> nineSlice(int corner, float width, float height);

} // namespace platform
