#pragma once
// One entry of a draw list: what to draw, in which order.

#include <cstdint>

namespace platform {

class Image;
class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class TextLabel;

enum class DrawKind : std::uint8_t { Sprite, Line, Particles, Text, Image };

struct DrawItem {
    /// Lower sort orders are drawn first (further back).
    int sortOrder = 0;
    /// Registration order, which breaks ties so that the order is stable from frame to frame.
    std::uint64_t sequence = 0;
    DrawKind kind = DrawKind::Sprite;
    const void* item = nullptr;

    bool operator<(const DrawItem& o) const {
        return sortOrder != o.sortOrder ? sortOrder < o.sortOrder : sequence < o.sequence;
    }
};

} // namespace platform
