#pragma once
// A line (or lines) of text in DejaVu Sans. On screen it sits in its UiRect with a font size in
// reference pixels; in world space (score pop-ups) it is centred on its object with a line height in
// world units. The renderer keeps one texture per label and rebuilds it only when the text, size or
// weight changes; colour and fades are applied when drawing.
//
// A label keeps its Words, not their letters: when the shown language changes, its text is written
// anew in that language the next time it is read, so every label follows at once.

#include "platform/text/Words.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ScreenRect.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class TextAlignment : std::uint8_t { Left, Center, Right };

class TextLabel : public Graphic {
public:
    TextLabel();
    explicit TextLabel(Words words, float fontSize = 32.0f);
    ~TextLabel() override;

    /// The text as shown: the words in the shown language.
    const std::string& text() const;
    const Words& words() const { return words_; }
    /// Changes the words; the same words again cost nothing.
    void setText(Words words);
    /// Line height: reference pixels on screen, world units in world space.
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
    bool bold() const { return bold_; }
    void setBold(bool bold);
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment alignment) { alignment_ = alignment; }
    /// Drawn among the world's renderers at the object's position instead of on the interface.
    void setWorldSpace(bool world);

    /// The font's pixel size on a screen with the given reference-pixel scale.
    int pixelSize(float uiScale) const;
    /// Measures a text in the label's weight at a pixel size: its width and height in pixels.
    using Measure = std::function<Vec2(const std::string& text, int pixelSize)>;
    /// The pixel size the label is drawn at: pixelSize(uiScale) enlarged by textScale, but no more
    /// than lets its text fit `room` pixels across and high (never below pixelSize(uiScale)). The
    /// size samples must fit too, so labels given one set of samples grow alike.
    int shownPixelSize(float uiScale, float textScale, Vec2 room, const Measure& measure) const;
    /// Texts that large text must fit as well as the label's own: labels that stand together (a row
    /// of buttons, the names of a card's rows, prices that may run to more digits) share their
    /// samples, so they are drawn at one size. Samples are words, measured in the shown language.
    const std::vector<Words>& sizeSamples() const { return sizeSamples_; }
    void setSizeSamples(std::vector<Words> samples);
    /// The line height a world-space label is drawn at, in world units: its size on the object's
    /// scale, enlarged by textScale as far as its text (widthPerHeight times as wide as its font size)
    /// stays within `room` world units across, and never below its designed size. Large text reaches
    /// the world's pop-ups too; the view's width is their box.
    float worldHeight(float textScale, float widthPerHeight, float room) const;
    /// Where text of the given pixel size is drawn in the label's rectangle: aligned to its side,
    /// centred in height, scaled with the object (screen pixels, y up).
    ScreenRect placeText(const ScreenRect& rect, Vec2 textPixels) const;

    /// Identifies the label's cached texture.
    std::uint64_t id() const { return id_; }
    /// Rises whenever the texture must be rebuilt (the words, their language, size or weight).
    std::uint32_t version() const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Writes the words again when the shown language has changed since they were last written.
    void follow() const;

    Words words_;
    // The words as last written, and in which language; kept up to date as they are read.
    mutable std::string text_;
    mutable std::uint32_t languageGeneration_ = 0;
    std::vector<Words> sizeSamples_;
    float fontSize_ = 32.0f;
    bool bold_ = false;
    bool worldSpace_ = false;
    TextAlignment alignment_ = TextAlignment::Center;
    std::uint64_t id_ = 0;
    mutable std::uint32_t version_ = 0;
};

} // namespace platform
