#pragma once
// What lies behind the world: a vertical gradient sky and a few layers of soft silhouettes (far hills)
// that scroll slower than the world, so the world gains depth without anything that could be taken
// for something to hit. The game sets its colours every frame; the renderer draws it first, in place
// of clearing the screen. Off (the camera's background colour only) until the game turns it on.

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/Pixmap.h"

#include <array>
#include <cstdint>

namespace platform {

/// One band of silhouettes: a soft, rolling contour over a solid fill down to the screen's bottom.
struct BackdropLayer {
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    /// How much of the camera's movement the layer follows: 0 stands still, 1 moves with the world.
    float parallax = 0.1f;
    /// Where the contour's foot sits, as a fraction of the screen's height from the bottom, with the
    /// camera resting `restHeight` above the horizon.
    float foot = 0.2f;
    /// Height of the tallest hills, as a fraction of the screen's height.
    float height = 0.2f;
    /// Picks the contour; layers with different seeds never line up.
    std::uint32_t seed = 1;
};

struct Backdrop {
    /// Whether the backdrop is drawn (otherwise the screen is cleared to the camera's colour).
    bool enabled = false;
    Color skyTop{0.0f, 0.0f, 0.0f, 1.0f};
    Color skyBottom{0.0f, 0.0f, 0.0f, 1.0f};
    std::array<BackdropLayer, 2> layers;
    /// World height of the ground line the silhouettes stand on, and the camera's height above it at
    /// which they sit at their `foot`; higher up they sink, slower than the world does.
    float horizon = 0.0f;
    float restHeight = 4.0f;
};

/// Pixels per world unit the layers move by: a fixed share of the screen's height, so that zooming
/// the camera does not slide distant hills.
float backdropPixelsPerUnit(Vec2 screen);

/// How far below the ground line a layer's foot may sink while the ground is on screen, as a share of
/// the screen's height: when the camera zooms out and the ground stands high, the hills stand on it
/// instead of hiding behind it all but their peaks.
inline constexpr float kBackdropFootBelowGround = 0.04f;

/// Where a layer's tile starts on the screen: x in pixels from the left edge (in (-tile width, 0]), and
/// the contour's foot in pixels from the bottom, for a camera centred at `camera` that shows
/// `cameraPixelsPerUnit` pixels per world unit (0: the ground line is not considered).
Vec2 backdropLayerPlacement(const Backdrop& backdrop, const BackdropLayer& layer, Vec2 camera, Vec2 screen,
                            int tileWidth, float cameraPixelsPerUnit = 0.0f);

/// Width of a layer's tile in pixels for a screen of this size: it repeats seamlessly.
int backdropTileWidth(Vec2 screen);

/// The contour's height at column x of a tile `width` wide, in [0, 1] of the layer's height; the
/// contour repeats every `width` columns.
float silhouetteContour(std::uint32_t seed, int x, int width);

/// A tile of the layer: `width` x `height` pixels, its colour where the hills are, transparent above,
/// with a soft edge a few pixels deep.
Pixmap rasterizeSilhouette(std::uint32_t seed, int width, int height, Color color);

/// The sky's colour at a height of the screen, 0 at the top to 1 at the bottom.
Color skyColorAt(const Backdrop& backdrop, float fromTop);

/// Number of flat bands the gradient is drawn in: one per step of the largest channel difference at
/// 8 bits, so no band edge is a bigger step than the display can show anyway.
int skyBandCount(const Backdrop& backdrop, int screenHeight);

} // namespace platform
