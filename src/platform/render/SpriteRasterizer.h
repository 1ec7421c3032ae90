#pragma once
// Draws the game's sprites on the CPU: white shapes with anti-aliased edges, so tints work.

#include "platform/render/Pixmap.h"
#include "platform/render/SpriteId.h"

namespace platform {

/// Side of every generated sprite in pixels.
inline constexpr int kSpritePixels = 128;

/// The sprite's image, square with kSpritePixels a side; None gives an opaque white square.
Pixmap rasterizeSprite(SpriteId id);
/// Side in pixels the world's sprites are drawn at for a screen this many real pixels high (a
/// high-density display counts all of its pixels): the camera fits a fixed height of the world to the
/// screen's height, so that is what sizes the sprites; about the size the largest of them is shown at,
/// in steps of 16, from kSpritePixels up to 320.
int spritePixelsFor(int screenHeight);
/// The sprite drawn at exactly width x height pixels, so that it is crisp at the size it is shown.
/// Shapes stretch with the rectangle; the Panel keeps round corners of a fixed share of its height.
Pixmap rasterizeSprite(SpriteId id, int width, int height);

} // namespace platform
