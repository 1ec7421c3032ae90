#include "platform/ui/TextLabel.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/text/Language.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace platform {

namespace {
std::uint64_t nextLabelId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}
} // namespace

TextLabel::TextLabel() : id_(nextLabelId()) {}

TextLabel::TextLabel(Words words, float fontSize)
    : words_(std::move(words)), text_(words_.resolve()), languageGeneration_(languageGeneration()),
      fontSize_(fontSize), id_(nextLabelId()) {}

TextLabel::~TextLabel() = default;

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
    const float fitting = widthPerHeight > 0.0f ? room / widthPerHeight : designed * textScale;
    return std::max(designed, std::min(designed * textScale, fitting));
}

int TextLabel::shownPixelSize(float uiScale, float textScale, float width,
                              const std::function<float(int)>& widthAt) const {
    const int normal = pixelSize(uiScale);
    const int large = pixelSize(uiScale * textScale);
    if (large <= normal) {
        return normal;
    }
    const float wide = widthAt(large);
    if (wide <= width || wide <= 0.0f) {
        return large;
    }
    // Width grows about in proportion to the size; one step down catches the rounding.
    int fitted = std::max(normal, static_cast<int>(static_cast<float>(large) * width / wide));
    while (fitted > normal && widthAt(fitted) > width) {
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
