#pragma once
// Draws the game's sprites on the CPU: white shapes with anti-aliased edges, so tints work.

#include "platform/render/Pixmap.h"
#include "platform/render/SpriteId.h"

namespace platform {

/// Side of every generated sprite in pixels.
inline constexpr int kSpritePixels = 128;

/// The sprite's image (square, kSpritePixels a side); None gives an opaque white square.
Pixmap rasterizeSprite(SpriteId id);

} // namespace platform
