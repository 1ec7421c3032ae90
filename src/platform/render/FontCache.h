#pragma once
// The game's typeface (DejaVu Sans, regular and bold) opened at the pixel sizes asked for, and text
// rendered with it. The window's renderer draws with it; layout checks measure with it, so what
// they measure is exactly what is drawn. Needs no display.

#include "platform/core/Vec2.h"
#include "platform/ui/TextLabel.h"

#include <string>
#include <unordered_map>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    /// Whether text can be rendered at all (the font library started).
    bool ready() const { return ready_; }
    /// White text, line by line at the newlines, each line placed as the alignment says within the
    /// widest, for the caller to tint and free; nullptr for an empty text or when the font is
    /// unavailable.
    SDL_Surface* render(const std::string& text, bool bold, int pixelSize,
                        TextAlignment alignment = TextAlignment::Left);
    /// The size in pixels of the text as render() draws it; zero when nothing would be drawn.
    Vec2 measure(const std::string& text, bool bold, int pixelSize);
    /// The characters of a UTF-8 text that the typeface has no glyph for (line breaks aside), each
    /// once, in the order met; everything when the font is unavailable.
    std::string missingGlyphs(const std::string& text, bool bold);

private:
    TTF_Font* font(bool bold, int pixelSize);

    std::unordered_map<int, TTF_Font*> fonts_;
    bool ready_ = false;
};

} // namespace platform
