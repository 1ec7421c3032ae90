#pragma once
// The recipes of the world's surface sprites (GroundTile, LavaTile, HeatUp, HeatSide), apart from
// the shapes and icons: patterns that repeat seamlessly when tiled, with their strength (and for the
// lava, their colour) drawn into them, so that drawing them needs no colour modulation, which the
// software renderer does slowly.

#include "platform/render/SpriteId.h"

#include <array>
#include <cstdint>
#include <optional>

namespace platform {

/// The surface's opacity at a point of its tile, x and y in [-1, 1] with y up; the value at x = -1
/// equals the value at x = 1 (and for the lava also at y = -1 and y = 1), so tiles meet unseen.
float worldSurfaceAlpha(SpriteId id, float x, float y);

/// The colour a surface is drawn in, if it has its own (else it is white, to be tinted).
std::optional<std::array<std::uint8_t, 3>> worldSurfaceColor(SpriteId id);

} // namespace platform
