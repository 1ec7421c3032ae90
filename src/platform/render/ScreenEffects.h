#pragma once
// The screen-wide looks, built so that no effect needs a copy of the whole screen:
// - the colour fringe is a red ghost of each small sprite pushed outwards (and a blue one pulled
//   inwards in full mode), offset by how far the sprite lies from the centre: the middle of the
//   screen, where the player and the enemies near it are, stays sharp;
// - the vignette is four shaded strips along the edges, drawn only where it darkens, with its
//   strength drawn into them (a plain blend is far cheaper than a modulated one in software);
// - the glow is a soft dot under each small sprite in the sprite's own colour.

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

/// Fraction of the screen's shorter side a sprite in the far corner is fringed by at intensity 1:
/// at 1280x720 about 20 pixels, so normal play (0.2) splits the corners by 4 and aiming (0.7) by 14.
/// The shorter side, so a wide or a tall window fringes no more than a 16:9 one of the same height.
inline constexpr float kFringeSpread = 0.028f;
/// Distance from the centre (1 = a corner) inside which nothing fringes: the camera keeps the
/// player near the middle, and everything within this much of it stays sharp, as through a lens
/// whose flaws show only towards its rim.
inline constexpr float kFringeSharpRadius = 0.45f;
/// Depth of the vignette's strips as a fraction of the screen's shorter side.
inline constexpr float kVignetteDepth = 0.12f;
/// Sprites larger than this fraction of the shorter side (ground, walls) neither fringe nor glow.
inline constexpr float kEffectMaxSpriteSize = 0.25f;
/// Glow dot diameter relative to the sprite it lights.
inline constexpr float kGlowScale = 2.0f;

/// How far (in pixels) the fringe moves a sprite's ghost that sits at this screen point: zero in the
/// sharp middle, growing with the square of the distance beyond it, largest in the corners.
Vec2 fringeOffset(Vec2 point, Vec2 screen, float intensity);

/// How strongly a sprite of this colour glows, 0 to 1: only bright colours bloom, in proportion to
/// how far their luminance lies above a threshold.
float glowWeight(Color color);

/// Which edge a vignette strip shades.
enum class ScreenEdge { Top, Bottom, Left, Right };

/// Steps the vignette's strength is rounded to: the strips are redrawn only when it crosses one.
inline constexpr int kVignetteLevels = 64;

/// The alpha of a vignette strip `depth` pixels deep at each step from its screen-side end (the first
/// for the top and left strips, the last for the bottom and right): `strength` at the edge, falling
/// smoothly to 0 inwards.
std::vector<std::uint8_t> edgeShadeAlpha(int depth, ScreenEdge edge, float strength);

/// Darkens a picture's border in place as the vignette's four strips would, overlapping in the
/// corners: each pixel within `edgeAlpha.size()` of an edge is scaled by (1 - alpha) for its row's
/// distance from the top or bottom edge and again for its column's from the left or right, where
/// `edgeAlpha` is the top strip's profile (edgeShadeAlpha). The pixels are 32-bit words with the
/// colour in their low three bytes, which it scales; the top byte (alpha, or unused) is kept.
void darkenBorder(std::uint32_t* pixels, int pitchPixels, int width, int height,
                  std::span<const std::uint8_t> edgeAlpha);

} // namespace platform
