// The baseline of scripts/frametime: the least an SDL program can do to show a frame like ours. It
// opens a window and renderer the way the game does, then each frame clears, copies a tinted
// anti-aliased disc texture the given number of times at a sprite's size, and presents, writing
// each frame's busy time in milliseconds, a line a frame.
//
//   skyfling_bare_frames WIDTHxHEIGHT DRIVER SPRITES FRAMES OUTPUT

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    int width = 0;
    int height = 0;
    if (argc != 6 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
        std::fprintf(stderr, "usage: %s WIDTHxHEIGHT DRIVER SPRITES FRAMES OUTPUT\n", argv[0]);
        return 2;
    }
    const int sprites = std::atoi(argv[3]);
    const int frames = std::atoi(argv[4]);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, argv[2]);
    // As the game does: a software frame goes to the window as it is, not through OpenGL.
    if (SDL_strcmp(argv[2], "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "No renderer: %s\n", SDL_GetError());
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
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    SDL_UpdateTexture(disc, nullptr, pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(disc, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(disc, SDL_ScaleModeLinear);

    std::FILE* out = std::fopen(argv[5], "w");
    if (out == nullptr) {
        std::fprintf(stderr, "Cannot write %s\n", argv[5]);
        return 1;
    }
    int outputW = 0;
    int outputH = 0;
    SDL_GetRendererOutputSize(renderer, &outputW, &outputH);
    // Sprites of a twentieth of the screen's height, as the game's enemies are.
    const float size = static_cast<float>(outputH) / 20.0f;
    std::uint32_t seed = 7;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    for (int frame = 0; frame < frames && running; ++frame) {
        const std::uint64_t start = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            running = running && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(renderer, 26, 31, 46, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < sprites; ++i) {
            SDL_SetTextureColorMod(disc, static_cast<Uint8>(next() * 255.0f),
                                   static_cast<Uint8>(next() * 255.0f), static_cast<Uint8>(next() * 255.0f));
            const SDL_FRect dst{next() * (static_cast<float>(outputW) - size),
                                next() * (static_cast<float>(outputH) - size), size, size};
            SDL_RenderCopyF(renderer, disc, nullptr, &dst);
        }
        SDL_RenderPresent(renderer);
        const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / frequency;
        std::fprintf(out, "%.3f %d\n", ms, sprites);
    }
    std::fclose(out);
    SDL_DestroyTexture(disc);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
