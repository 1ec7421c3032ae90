#include "platform/render/SdlBackdrop.h"

#include "platform/core/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace platform {

namespace {

std::uint8_t byteOf(float value) {
    const float held = value > 0.0f ? std::min(value, 1.0f) : 0.0f;
    return static_cast<std::uint8_t>(std::lround(held * 255.0f));
}

std::array<std::uint8_t, 4> bytesOf(Color c) {
    return {byteOf(c.r), byteOf(c.g), byteOf(c.b), byteOf(c.a)};
}

bool allAre(std::span<const std::uint8_t> values, std::uint8_t value) {
    return std::all_of(values.begin(), values.end(), [value](std::uint8_t v) { return v == value; });
}

} // namespace

SdlBackdrop::~SdlBackdrop() {
    release();
}

void SdlBackdrop::release() {
    for (Tile& tile : tiles_) {
        SDL_DestroyTexture(tile.texture);
        tile = {};
    }
}

void SdlBackdrop::draw(const Backdrop& backdrop, Vec2 camera, float pixelsPerUnit, int width, int height) {
    drawSky(backdrop, width, height);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        drawLayer(backdrop, backdrop.layers[i], tiles_[i], camera, pixelsPerUnit, width, height);
    }
}

void SdlBackdrop::drawSky(const Backdrop& backdrop, int width, int height) {
    // Flat fills with no blending are the cheapest thing a renderer draws; they also replace the clear.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const int bands = skyBandCount(backdrop, height);
    for (int i = 0; i < bands; ++i) {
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
    if (tile.texture != nullptr && tile.width == tileWidth && tile.height == tileHeight &&
        tile.seed == layer.seed) {
        if (tile.rgba == rgba) {
            return;
        }
    } else {
        // A new screen size or contour: the coverage is drawn again at the screen's own pixels.
        SDL_DestroyTexture(tile.texture);
        tile = {};
        // In the window's own channel order, which the software renderer blends with its fast blitter.
        tile.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                         tileWidth, tileHeight);
        if (tile.texture == nullptr) {
            log(std::string("Could not create a texture: ") + SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(tile.texture, SDL_BLENDMODE_BLEND);
        const Pixmap mask = rasterizeSilhouette(layer.seed, tileWidth, tileHeight, Color{});
        tile.alpha.resize(mask.rgba.size() / 4);
        for (std::size_t i = 0; i < tile.alpha.size(); ++i) {
            tile.alpha[i] = mask.rgba[i * 4 + 3];
        }
        tile.width = tileWidth;
        tile.height = tileHeight;
        tile.seed = layer.seed;
        // Rows above the tallest hill are clear and rows below the lowest valley solid: only the
        // rows between are blended, the solid ones are filled with the rest of the layer below.
        const auto row = [&](int y) {
            return std::span(tile.alpha)
                .subspan(static_cast<std::size_t>(y) * static_cast<std::size_t>(tileWidth),
                         static_cast<std::size_t>(tileWidth));
        };
        tile.firstRow = 0;
        while (tile.firstRow < tileHeight && allAre(row(tile.firstRow), 0)) {
            ++tile.firstRow;
        }
        tile.solidFrom = tileHeight;
        while (tile.solidFrom > tile.firstRow && allAre(row(tile.solidFrom - 1), 255)) {
            --tile.solidFrom;
        }
    }
    // The tile is kept in its colour, so it blends with no colour modulation (slow in software).
    scratch_.resize(tile.alpha.size());
    const std::uint32_t colour =
        static_cast<std::uint32_t>(rgba[0]) << 16 | static_cast<std::uint32_t>(rgba[1]) << 8 | rgba[2];
    for (std::size_t i = 0; i < tile.alpha.size(); ++i) {
        scratch_[i] = static_cast<std::uint32_t>((tile.alpha[i] * rgba[3] + 127) / 255) << 24 | colour;
    }
    SDL_UpdateTexture(tile.texture, nullptr, scratch_.data(), tile.width * 4);
    tile.rgba = rgba;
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
    const bool opaque = c[3] == 255;
    prepare(tile, layer, tileWidth, tileHeight);
    // An opaque layer's solid rows are filled with the rest of it, in one plain fill.
    const int solidFrom = opaque && tile.texture != nullptr ? top + tile.solidFrom : foot;
    if (solidFrom < height) {
        SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c[0], c[1], c[2], c[3]);
        const SDL_Rect below{0, std::max(solidFrom, 0), width, height - std::max(solidFrom, 0)};
        SDL_RenderFillRect(renderer_, &below);
    }
    const int firstRow = tile.firstRow;
    const int lastRow = opaque ? tile.solidFrom : tileHeight;
    if (tile.texture == nullptr || top + lastRow <= 0 || lastRow <= firstRow) {
        return;
    }
    const SDL_Rect rows{0, firstRow, tileWidth, lastRow - firstRow};
    for (int x = static_cast<int>(std::floor(place.x)); x < width; x += tileWidth) {
        const SDL_Rect at{x, top + firstRow, tileWidth, lastRow - firstRow};
        SDL_RenderCopy(renderer_, tile.texture, &rows, &at);
    }
}

} // namespace platform
