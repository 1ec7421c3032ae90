#include "platform/render/SdlBackdrop.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace {

std::uint8_t byteOf(float value) {
    // Written so that NaN fails the comparison and becomes 0 rather than reaching lround.
    const float held = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(std::lround(held * 255.0f));
}

std::array<std::uint8_t, 4> bytesOf(Color c) {
    return {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)};
}

} // namespace

SdlBackdrop::~SdlBackdrop() {
    release();
}

// Resetting each tile makes a repeated call harmless and lets a later draw build the textures
// anew. It has to run before the SDL renderer is destroyed, as that frees the renderer's textures
// as well.
void SdlBackdrop::release() {
    for (Tile& tile : tiles_) {
        SDL_DestroyTexture(tile.texture);
        tile = {};
    }
}

void SdlBackdrop::draw(const Backdrop& backdrop, Vec2 camera, float pixelsPerUnit, int width, int height) {
    drawSky(backdrop, width, height);
    // Tile i caches layer i, so there must be a layer for each tile. Later layers are painted over
    // earlier ones.
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        drawLayer(backdrop, backdrop.layers[i], tiles_[i], camera, pixelsPerUnit, width, height);
    }
}

void SdlBackdrop::drawSky(const Backdrop& backdrop, int width, int height) {
    // Flat fills with no blending are the cheapest thing a renderer draws; they also replace the clear.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const int bands = skyBandCount(backdrop, height);
    for (int i = 0; i < bands; ++i) {
        // One band's bottom is the next one's top, so rounding leaves no gaps: 100 rows in 3 bands
        // split at 33 and 66.
        const int top = height * i / bands;
        const int bottom = height * (i + 1) / bands;
        const auto c =
            bytesOf(skyColorAt(backdrop, (static_cast<float>(i) + 0.5f) / static_cast<float>(bands)));
        SDL_SetRenderDrawColor(renderer_, c[0], c[1], c[2], 255);
        const SDL_Rect band{0, top, width, bottom - top};
        SDL_RenderFillRect(renderer_, &band);
    }
}

void SdlBackdrop::prepare(Tile& tile, const BackdropLayer& layer, int tileWidth, int tileHeight) {
    const auto rgba = bytesOf(layer.color);
    if (tile.width == tileWidth && tile.height == tileHeight && tile.seed == layer.seed) {
        if (tile.rgba == rgba) {
            return;
        }
    } else {
        // A new screen size or contour: the coverage is drawn again at the screen's own pixels.
        SDL_DestroyTexture(tile.texture);
        tile = {};
        tile.width = tileWidth;
        tile.height = tileHeight;
        tile.seed = layer.seed;
        const Pixmap mask = rasterizeSilhouette(layer.seed, tileWidth, tileHeight, Color{});
        const auto coverage = [&](int x, int y) {
            return mask.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(tileWidth) +
                              static_cast<std::size_t>(x)) *
                                 4 +
                             3];
        };
        const auto rowIs = [&](int y, std::uint8_t value) {
            for (int x = 0; x < tileWidth; ++x) {
                if (coverage(x, y) != value) {
                    return false;
                }
            }
            return true;
        };
        // Rows above the tallest hill are clear and rows below the lowest valley solid.
        while (tile.firstRow < tileHeight && rowIs(tile.firstRow, 0)) {
            ++tile.firstRow;
        }
        tile.solidFrom = tileHeight;
        while (tile.solidFrom > tile.firstRow && rowIs(tile.solidFrom - 1, 255)) {
            --tile.solidFrom;
        }
        tile.alpha.reserve(static_cast<std::size_t>(tileWidth) *
                           static_cast<std::size_t>(tile.solidFrom - tile.firstRow));
        for (int y = tile.firstRow; y < tile.solidFrom; ++y) {
            for (int x = 0; x < tileWidth; ++x) {
                tile.alpha.push_back(coverage(x, y));
            }
        }
        if (tile.solidFrom > tile.firstRow) {
            // In the window's own channel order, which the software renderer blends with its fast blitter.
            tile.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             tileWidth, tile.solidFrom - tile.firstRow);
            if (tile.texture == nullptr) {
                log(std::string("Could not create a texture: ") + SDL_GetError());
            } else {
                SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(tile.texture, SDL_ScaleModeLinear);
            }
        }
    }
    tile.rgba = rgba;
    if (tile.texture == nullptr) {
        return;
    }
    // The tile is kept in its colour, so it blends with no colour modulation (slow in software).
    std::vector<std::uint32_t> pixels(tile.alpha.size());
    const std::uint32_t colour =
        static_cast<std::uint32_t>(rgba[0]) << 16 | static_cast<std::uint32_t>(rgba[1]) << 8 | rgba[2];
    for (std::size_t i = 0; i < tile.alpha.size(); ++i) {
        pixels[i] = static_cast<std::uint32_t>((tile.alpha[i] * rgba[3] + 127) / 255) << 24 | colour;
    }
    SDL_UpdateTexture(tile.texture, nullptr, pixels.data(), tile.width * 4);
}

void SdlBackdrop::drawLayer(const Backdrop& backdrop, const BackdropLayer& layer, Tile& tile, Vec2 camera,
                            float pixelsPerUnit, int width, int height) {
    const Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    const int tileWidth = backdropTileWidth(screen);
    const int tileHeight = std::max(1, static_cast<int>(std::lround(layer.height * screen.y)));
    const Vec2 place = backdropLayerPlacement(backdrop, layer, camera, screen, tileWidth, pixelsPerUnit);
    // Rows from the top of the screen where the hills' feet and their tallest tops lie.
    const int foot = height - static_cast<int>(std::lround(place.y));
    const int top = foot - tileHeight;
    if (top >= height || layer.color.a <= 0.0f) {
        return;
    }
    const auto c = bytesOf(layer.color);
    prepare(tile, layer, tileWidth, tileHeight);
    // The solid rows below the contour are filled with the rest of the layer, in one plain fill (a
    // blend when the layer is see-through).
    const int solidFrom = top + tile.solidFrom;
    if (solidFrom < height) {
        SDL_SetRenderDrawBlendMode(renderer_, c[3] == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c[0], c[1], c[2], c[3]);
        const SDL_Rect below{0, std::max(solidFrom, 0), width, height - std::max(solidFrom, 0)};
        SDL_RenderFillRect(renderer_, &below);
    }
    const int rows = tile.solidFrom - tile.firstRow;
    if (tile.texture == nullptr || top + tile.solidFrom <= 0) {
        return;
    }
    for (int x = static_cast<int>(std::floor(place.x)); x < width; x += tileWidth) {
        const SDL_Rect at{x, top + tile.firstRow, tileWidth, rows};
        SDL_RenderCopy(renderer_, tile.texture, nullptr, &at);
    }
}

} // namespace platform
