#include "platform/render/FontCache.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {

FontCache::FontCache() : ready_(TTF_Init() == 0) {
    if (!ready_) {
        log(std::string("Text is unavailable: ") + TTF_GetError());
    }
}

FontCache::~FontCache() {
    for (auto& [key, font] : fonts_) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    if (ready_) {
        TTF_Quit();
    }
}

SDL_Surface* FontCache::render(const std::string& text, bool bold, int pixelSize, TextAlignment alignment) {
    TTF_Font* face = ready_ && !text.empty() ? font(bold, pixelSize) : nullptr;
    if (face == nullptr) {
        return nullptr;
    }
    // The faces are shared between labels, so each rendering sets the alignment it wants.
    TTF_SetFontWrappedAlign(face, alignment == TextAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_LEFT);
    return TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
}

Vec2 FontCache::measure(const std::string& text, bool bold, int pixelSize) {
    SDL_Surface* surface = render(text, bold, pixelSize);
    if (surface == nullptr) {
        return {};
    }
    const Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

TTF_Font* FontCache::font(bool bold, int pixelSize) {
    const int key = pixelSize * 2 + (bold ? 1 : 0);
    const auto found = fonts_.find(key);
    if (found != fonts_.end()) {
        return found->second;
    }
    const char* file = bold ? SKYFLING_FONT_DIR "/DejaVuSans-Bold.ttf" : SKYFLING_FONT_DIR "/DejaVuSans.ttf";
    TTF_Font* opened = TTF_OpenFont(file, pixelSize);
    if (opened == nullptr) {
        log(std::string("Could not open the font ") + file + ": " + TTF_GetError());
    }
    fonts_[key] = opened;
    return opened;
}

} // namespace platform
