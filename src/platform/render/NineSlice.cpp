/*
 * Cuts a square texture and a target rectangle into matching three-by-three grids, pairing them
 * row by row from the top left.
 */
#include "platform/render/NineSlice.h"

#include <algorithm>

namespace platform {

std::array<NineSlicePiece, 9> nineSlice(int corner, float width, float height) {
    const int side = nineSliceSide(corner);
    const std::array<int, 4> from{0, corner, corner + 2, side};
    const auto c = static_cast<float>(corner);
    const auto cuts = [c](float length) {
        // Opposite corners shrink to half the length each rather than overlap. With corner 8,
        // length 40 is cut at 0, 8, 32, 40, while length 10 is cut at 0, 5, 5, 10 and leaves the
        // middle empty.
        const float near = std::min(c, length * 0.5f);
        return std::array<float, 4>{0.0f, near, length - near, length};
    };
    const std::array<float, 4> across = cuts(width);
    const std::array<float, 4> down = cuts(height);
    std::array<NineSlicePiece, 9> pieces{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            pieces[static_cast<std::size_t>(row * 3 + column)] = {
                {from[column], from[row], from[column + 1] - from[column], from[row + 1] - from[row]},
                {across[column], down[row], across[column + 1] - across[column], down[row + 1] - down[row]}};
        }
    }
    return pieces;
}

} // namespace platform
