#pragma once
// Draws the backdrop (Backdrop.h) with an SDL renderer: the sky as flat bands, one per step of its
// gradient, and each silhouette layer as a tile repeated across the screen over a solid fill. The
// tiles are made at the screen's own size and already in their colour, so drawing them is a plain
// blend; a new colour rewrites the tile's pixels, a new screen size draws the tile again. A tile
// keeps only the rows its contour crosses: the solid rows below are one fill.
// Owned by the SDL renderer; the game never sees it.

#include "platform/core/Vec2.h"
#include "platform/render/Backdrop.h"

#include <array>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlBackdrop {
public:
    explicit SdlBackdrop(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlBackdrop();
    SdlBackdrop(const SdlBackdrop&) = delete;
    SdlBackdrop& operator=(const SdlBackdrop&) = delete;

    /// Fills the whole screen (width x height pixels) with the sky and the layers, for a camera
    /// centred at `camera` in world units showing `pixelsPerUnit` pixels per unit.
    void draw(const Backdrop& backdrop, Vec2 camera, float pixelsPerUnit, int width, int height);
    /// Frees the tiles (the device lost its textures); they are made again on the next draw.
    void release();

private:
    /// A layer's tile: `height` rows of the screen's pixels, of which those above firstRow are clear
    /// and those from solidFrom down fully covered; only the rows between, where the contour runs,
    /// are kept (in the texture and their coverage), the others are fills.
    struct Tile {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint32_t seed = 0;
        std::array<std::uint8_t, 4> rgba{};
        /// The contour rows' coverage, kept so that a new colour needs no new contour.
        std::vector<std::uint8_t> alpha;
        int firstRow = 0;
        int solidFrom = 0;
    };

    void drawSky(const Backdrop& backdrop, int width, int height);
    void drawLayer(const Backdrop& backdrop, const BackdropLayer& layer, Tile& tile, Vec2 camera,
                   float pixelsPerUnit, int width, int height);
    void prepare(Tile& tile, const BackdropLayer& layer, int tileWidth, int tileHeight);

    SDL_Renderer* renderer_;
    std::array<Tile, 2> tiles_;
};

} // namespace platform
