// The sprite baseline of scripts/frametime: the least an SDL program can do to show a frame like
// ours. It opens a window and renderer the way the game does, then each frame clears, copies a
// tinted anti-aliased disc texture the given number of times at a sprite's size, and presents,
// writing each frame's busy time in milliseconds, a line a frame.
//
//   skyfling_bare_frames WIDTHxHEIGHT DRIVER SPRITES FRAMES OUTPUT

#include "BareWindow.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc != 6 || !readBareSize(argv[1], width, height)) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT DRIVER SPRITES FRAMES OUTPUT\n", argv[0]);
        return 2;
    }
    const int sprites = std::atoi(argv[3]);
    BareWindow bare;
    if (!openBareWindow(width, height, argv[2], bare)) {
        return 1;
    }
    // A white disc with a soft edge, the same size as the game's sprite textures.
    constexpr int kSide = 128;
    std::vector<std::uint32_t> pixels(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float d = std::hypot(x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f) / (kSide / 2.0f);
            const auto alpha = static_cast<std::uint32_t>(
                std::lround(std::fmin(std::fmax((1.0f - d) * 20.0f, 0.0f), 1.0f) * 255.0f));
            pixels[static_cast<std::size_t>(y * kSide + x)] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    SDL_Texture* disc =
        SDL_CreateTexture(bare.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(disc, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(disc, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(disc, SDL_ScaleModeLinear);

    // Sprites of a twentieth of the screen's height, as the game's enemies are.
    const float outputW = static_cast<float>(bare.outputWidth);
    const float outputH = static_cast<float>(bare.outputHeight);
    const float size = outputH / 20.0f;
    std::uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    const int status = runBareFrames(bare, std::atoi(argv[4]), argv[5], sprites, [&] {
        for (int i = 0; i < sprites; ++i) {
            SDL_SetTextureColorMod(disc, static_cast<Uint8>(next() * 255.0f),
                                   static_cast<Uint8>(next() * 255.0f), static_cast<Uint8>(next() * 255.0f));
            const SDL_FRect dst{next() * (outputW - size), next() * (outputH - size), size, size};
            SDL_RenderCopyF(bare.renderer, disc, nullptr, &dst);
        }
    });
    SDL_DestroyTexture(disc);
    closeBareWindow(bare);
    return status;
}
