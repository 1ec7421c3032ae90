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
/// The spacing unit (1 % of the screen's shorter side) of a 1280x720 screen, in pixels.
inline constexpr float kReferenceUnitPixels = 7.2f;
/// The sprite drawn at exactly width x height pixels, so that it is crisp at the size it is shown.
/// Shapes stretch with the rectangle. Plates and panels keep round corners of two spacing units
/// (unitPixels each: 1 % of the screen's shorter side) at any width and height, never more than half
/// their shorter side; the focus ring rounds its corners by a plate's and the 1.2 units it stands out.
Pixmap rasterizeSprite(SpriteId id, int width, int height, float unitPixels = kReferenceUnitPixels);
/// How many spacing units in from its edges a plate's rounded corners reach (a shadow's fade
/// included), or 0 for a sprite that is not a plate. Inside that margin a plate is straight, so
/// it can be drawn in nine pieces from a small square of it.
float plateCornerUnits(SpriteId id);

} // namespace platform
