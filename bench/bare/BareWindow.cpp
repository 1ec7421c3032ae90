/*
 * Opens a window and renderer, runs a timed loop of frames on them and takes them down again. The
 * handles and output size travel in a BareWindow: openBareWindow fills it, runBareFrames only
 * reads it, calling the given draw between clear and present, and closeBareWindow empties it. A
 * failed open has already cleaned up, so only a successful one needs closing.
 */
#include "BareWindow.h"

#include <cstdint>
#include <cstdio>

bool readBareSize(const char* text, int& width, int& height) {
    // Text after the second number is let through: 800x600abc reads as 800 by 600, while 800x and
    // 0x600 fail.
    return std::sscanf(text, "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
}

bool openBareWindow(int width, int height, const char* driver, BareWindow& bare) {
    // Must come before SDL_CreateRenderer, which consults the hint when its index is -1.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    // As the game does: a software frame goes to the window as it is, not through OpenGL.
    if (SDL_strcmp(driver, "software") == 0) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "No display: %s\n", SDL_GetError());
        return false;
    }
    bare.window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    bare.renderer =
        bare.window != nullptr
            ? SDL_CreateRenderer(bare.window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    // Also catches a failed window. The message is printed before closing, which could lose SDL's
    // error text.
    if (bare.renderer == nullptr) {
        std::fprintf(stderr, "No renderer: %s\n", SDL_GetError());
        closeBareWindow(bare);
        return false;
    }
    // On a high-DPI display the output can have more pixels than the size asked for.
    SDL_GetRendererOutputSize(bare.renderer, &bare.outputWidth, &bare.outputHeight);
    return true;
}

void closeBareWindow(BareWindow& bare) {
    if (bare.renderer != nullptr) {
        SDL_DestroyRenderer(bare.renderer);
    }
    if (bare.window != nullptr) {
        SDL_DestroyWindow(bare.window);
    }
    bare = BareWindow{};
    SDL_Quit();
}

int runBareFrames(const BareWindow& bare, int frames, const char* output, int sprites,
                  const std::function<void()>& draw) {
    std::FILE* out = std::fopen(output, "w");
    if (out == nullptr) {
        std::fprintf(stderr, "Cannot write %s\n", output);
        return 1;
    }
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    for (int frame = 0; frame < frames && running; ++frame) {
        const std::uint64_t start = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            // The frame that meets a quit is still drawn and written; the loop stops before the
            // next.
            running = running && event.type != SDL_QUIT;
        }
        SDL_SetRenderDrawColor(bare.renderer, 26, 31, 46, 255);
        SDL_RenderClear(bare.renderer);
        // Calling an empty std::function would throw.
        if (draw) {
            draw();
        }
        SDL_RenderPresent(bare.renderer);
        // The clock is read before the line is written, which keeps file output out of the figure.
        const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / frequency;
        std::fprintf(out, "%.3f %d\n", ms, sprites);
    }
    std::fclose(out);
    return 0;
}
