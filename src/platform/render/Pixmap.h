#pragma once
// An image in memory: rows top to bottom, four bytes per pixel in R, G, B, A order.

#include <cstdint>
#include <vector>

namespace platform {

struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Index of the red byte of a pixel.
    std::size_t offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
               4;
    }
};

} // namespace platform
