#include "platform/ui/TextLabel.h"

#include "platform/render/RenderSystem.h"

#include <atomic>

namespace platform {

namespace {
std::uint64_t nextLabelId() {
    static std::atomic<std::uint64_t> counter{1};
    return counter++;
}
} // namespace

TextLabel::TextLabel() : id_(nextLabelId()) {}

TextLabel::TextLabel(std::string text, float fontSize)
    : text_(std::move(text)), fontSize_(fontSize), id_(nextLabelId()) {}

TextLabel::~TextLabel() = default;

void TextLabel::setText(std::string text) {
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
