#pragma once
// The sprites the game draws with, all generated at start-up (white, so a colour tint shows as is).

#include <cstdint>

namespace platform {

enum class SpriteId : std::uint8_t {
    None,
    Circle,
    Square,
    Triangle,
    Pentagon,
    Heart,
    Blob,
    Ring,
    Spike,
    GlowDot,
    FaceEyes,
    FaceHappy,
    FaceAngry,
    /// A plain rectangle with square corners, for ground and walls that tile edge to edge.
    Block,
    Count
};

/// Number of sprite ids, None included.
inline constexpr int kSpriteCount = static_cast<int>(SpriteId::Count);

} // namespace platform
