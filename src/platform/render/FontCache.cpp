/*
 * Opens fonts on demand through SDL_ttf, keeps them by size and weight until destruction, and
 * renders, measures and checks text with them. The public calls get their face from font(), and
 * measure() goes through render(), so its size is that of a real surface. If the library did not
 * start, font() is not called at all.
 */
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
    // Fonts have to be closed while the library is still running, so shutting it down comes last.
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
    // A wrap width of 0 breaks lines at newlines only.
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

std::string FontCache::missingGlyphs(const std::string& text, bool bold) {
    TTF_Font* face = ready_ ? font(bold, 16) : nullptr;
    std::string missing;
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 sequence: its length from the lead byte, its bits from every byte.
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80    ? 1
                                   : lead >= 0xF0 ? 4
                                   : lead >= 0xE0 ? 3
                                   : lead >= 0xC0 ? 2
                                                  : 1;
        // The mask drops the lead byte's length bits: for the bytes C3 A9, length 2 leaves 0x03,
        // and the loop below appends 0x29 to give 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        // The check against the text's size keeps a sequence cut off at the end from being read
        // past it.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        const std::string character = text.substr(i, length);
        i += length;
        if (code == U'\n' || missing.find(character) != std::string::npos) {
            continue;
        }
        if (face == nullptr || TTF_GlyphIsProvided32(face, static_cast<Uint32>(code)) == 0) {
            missing += character;
        }
    }
    return missing;
}

TTF_Font* FontCache::font(bool bold, int pixelSize) {
    // Size and weight share one integer without collisions: 16 regular is 32, 16 bold is 33.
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
    // A failed open is stored as null too, so it is logged once per key and not tried again.
    fonts_[key] = opened;
    return opened;
}

} // namespace platform
