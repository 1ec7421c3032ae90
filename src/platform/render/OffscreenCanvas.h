#pragma once
// A frame drawn without a window: the SDL renderer on the software back end into a surface in
// memory, read back as a picture. Tests use it to check what the game draws at known pixels, exactly
// as a window of the same size would show it; it needs no display.

#include "platform/render/Pixmap.h"

#include <cstddef>
#include <memory>

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {

class Engine;
class RenderSystem;
class SdlRenderer;

class OffscreenCanvas {
public:
    /// A canvas of the given size in pixels; ready() says whether SDL could make it.
    OffscreenCanvas(int width, int height);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    bool ready() const { return drawer_ != nullptr; }
    /// Draws the engine's frame (the render system's screen size becomes the canvas's) and returns
    /// it, rows from the top; empty when the canvas is not ready.
    Pixmap draw(Engine& engine, RenderSystem& system);
    /// Side in pixels the canvas's renderer draws the world's sprites at.
    int spritePixels() const;
    /// What the renderer's ready copies of sprites hold, in bytes.
    std::size_t readyCopyBytes() const;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

} // namespace platform
