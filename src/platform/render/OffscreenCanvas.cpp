/*
 * Draws an engine frame into a memory surface through SDL's software renderer and copies it out as
 * a picture. Construction goes from surface to renderer to drawer, and a failure at either SDL
 * step leaves the drawer null, which the other methods check.
 */
#include "platform/render/OffscreenCanvas.h"

#include "platform/render/SdlRenderer.h"

#include <SDL.h>

namespace platform {

OffscreenCanvas::OffscreenCanvas(int width, int height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (renderer_ != nullptr) {
        drawer_ = std::make_unique<SdlRenderer>(renderer_);
        drawer_->drawsInto(surface_);
    }
}

OffscreenCanvas::~OffscreenCanvas() {
    // Freed in reverse order of creation, because each layer draws through the one below.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

int OffscreenCanvas::spritePixels() const {
    return drawer_ != nullptr ? drawer_->spritePixels() : 0;
}

std::size_t OffscreenCanvas::readyCopyBytes() const {
    return drawer_ != nullptr ? drawer_->readyCopyBytes() : 0;
}

Pixmap OffscreenCanvas::draw(Engine& engine, RenderSystem& system) {
    Pixmap picture;
    if (drawer_ == nullptr) {
        return picture;
    }
    drawer_->draw(engine, system);
    // SDL may queue draw calls, so they have to run before the pixels are read.
    SDL_RenderFlush(renderer_);
    drawer_->readPixels(picture);
    return picture;
}

} // namespace platform
