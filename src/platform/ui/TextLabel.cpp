/*
 * Keeps a label's text, size and weight as state the renderer can cache, and works out how large
 * and where that text is drawn. A change that alters the texture raises the version, while the id
 * names the texture. Reading the text or the version first brings the text up to date with the
 * shown language. Sizing tries the enlarged font first, then shrinks it towards the room, stopping
 * at the designed size.
 */
#include "platform/ui/TextLabel.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/text/Language.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

namespace platform {

namespace {
// Counting starts at 1, so no label gets 0, the field's default. The atomic counter keeps ids
// distinct even when labels are made on several threads.
std::uint64_t nextLabelId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}
} // namespace

TextLabel::TextLabel() : id_(nextLabelId()) {}

// The text is resolved from words_, not from the moved-from parameter, which relies on words_
// being declared before text_ in the class.
TextLabel::TextLabel(Words words, float fontSize)
    : words_(std::move(words)), text_(words_.resolve()), languageGeneration_(languageGeneration()),
      fontSize_(fontSize), id_(nextLabelId()) {}

TextLabel::~TextLabel() = default;

// Runs inside const getters, hence the mutable fields. The version rises only when the letters
// differ, so words that read the same in both languages cost no rebuild.
void TextLabel::follow() const {
    if (languageGeneration_ != languageGeneration()) {
        languageGeneration_ = languageGeneration();
        std::string text = words_.resolve();
        if (text != text_) {
            text_ = std::move(text);
            ++version_;
        }
    }
}

const std::string& TextLabel::text() const {
    follow();
    return text_;
}

std::uint32_t TextLabel::version() const {
    follow();
    return version_;
}

void TextLabel::setText(Words words) {
    // Returning early is fine even after a language change, because the next read goes through
    // follow().
    if (words == words_) {
        return;
    }
    words_ = std::move(words);
    languageGeneration_ = languageGeneration();
    std::string text = words_.resolve();
    if (text != text_) {
        text_ = std::move(text);
        ++version_;
    }
}

void TextLabel::setFontSize(float size) {
    if (size != fontSize_) {
        fontSize_ = size;
        ++version_;
    }
}

void TextLabel::setBold(bool bold) {
    if (bold != bold_) {
        bold_ = bold;
        ++version_;
    }
}

int TextLabel::pixelSize(float uiScale) const {
    return std::max(1, static_cast<int>(std::lround(fontSize_ * uiScale)));
}

float TextLabel::worldHeight(float textScale, float widthPerHeight, float room) const {
    const float designed = fontSize_ * std::abs(gameObject().lossyScale().y);
    // With a designed height of 1, textScale 2 and widthPerHeight 5, a room of 8 gives 1.6, while
    // a room of 4 would give 0.8 and is raised to 1. Text without width skips the division.
    const float fitting = widthPerHeight > 0.0f ? room / widthPerHeight : designed * textScale;
    return std::max(designed, std::min(designed * textScale, fitting));
}

void TextLabel::setSizeSamples(std::vector<Words> samples) {
    if (samples != sizeSamples_) {
        sizeSamples_ = std::move(samples);
        ++version_;
    }
}

int TextLabel::shownPixelSize(float uiScale, float textScale, Vec2 room, const Measure& measure) const {
    const int normal = pixelSize(uiScale);
    const int large = pixelSize(uiScale * textScale);
    if (large <= normal) {
        return normal;
    }
    // How far past the room the label's text or any sample runs at a size: above 1 it does not fit.
    const auto overflow = [&](int size) {
        float worst = 0.0f;
        const auto account = [&](const std::string& text) {
            const Vec2 extent = measure(text, size);
            // A box with no room fits nothing larger than designed.
            worst = room.x > 0.0f && room.y > 0.0f ? std::max({worst, extent.x / room.x, extent.y / room.y})
                                                   : std::numeric_limits<float>::infinity();
        };
        account(text());
        for (const Words& sample : sizeSamples_) {
            account(sample.resolve());
        }
        return worst;
    };
    const float atLarge = overflow(large);
    if (atLarge <= 1.0f) {
        return large;
    }
    // Text grows about in proportion to the size; a step or two down catches the rounding.
    int fitted = std::max(normal, static_cast<int>(static_cast<float>(large) / atLarge));
    // With large at 40 and an overflow of 1.25 the first guess is 32, then 31 and so on; normal is
    // accepted unmeasured. An infinite overflow makes the guess 0, which is raised to normal.
    while (fitted > normal && overflow(fitted) > 1.0f) {
        --fitted;
    }
    return fitted;
}

ScreenRect TextLabel::placeText(const ScreenRect& rect, Vec2 textPixels) const {
    // Parents' scales count too, so text shrinks and grows with a panel that pops in.
    const float k = std::abs(gameObject().lossyScale().y);
    const Vec2 size = textPixels * k;
    float x = rect.min.x + (rect.size.x - size.x) * 0.5f;
    if (alignment_ == TextAlignment::Left) {
        x = rect.min.x;
    } else if (alignment_ == TextAlignment::Right) {
        x = rect.max().x - size.x;
    }
    return {{x, rect.min.y + (rect.size.y - size.y) * 0.5f}, size};
}

void TextLabel::setWorldSpace(bool world) {
    if (world == worldSpace_) {
        return;
    }
    worldSpace_ = world;
    // The layer is chosen in onEnable(), so an active label is taken out and put back; an inactive
    // one picks up its new layer when next enabled.
    if (isActiveAndEnabled()) {
        onDisable();
        onEnable();
    }
}

void TextLabel::onEnable() {
    enableDrawing(worldSpace_ ? DrawLayer::World : DrawLayer::Interface, DrawKind::Text);
}

void TextLabel::onDisable() {
    if (RenderSystem* system = RenderSystem::of(engine())) {
        system->releaseLabel(id_);
    }
    Graphic::onDisable();
}

} // namespace platform
