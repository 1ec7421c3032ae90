#pragma once
// What the bare baselines of scripts/frametime share: a window and renderer opened the way the game
// opens its own, and a loop that clears, draws and presents frames, timing each one.

#include <SDL.h>

#include <functional>

struct BareWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    /// The renderer's output size in pixels.
    int outputWidth = 0;
    int outputHeight = 0;
};

/// Reads "WIDTHxHEIGHT"; false unless both are positive.
bool readBareSize(const char* text, int& width, int& height);

/// Starts SDL's video and opens the window and renderer on the named driver; false (with a message)
/// when there is no display or no renderer.
bool openBareWindow(int width, int height, const char* driver, BareWindow& bare);
void closeBareWindow(BareWindow& bare);

/// Runs the frames: take the events, clear, draw, present; writes each frame's busy time in
/// milliseconds and the sprites it drew to the output file, a line a frame. Returns the exit status.
int runBareFrames(const BareWindow& bare, int frames, const char* output, int sprites,
                  const std::function<void()>& draw);
