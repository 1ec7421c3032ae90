#include "platform/render/RenderSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

// The shorter side of the screen the interface is laid out for (1280x720).
constexpr float kReferenceShortSide = 720.0f;

} // namespace

RenderSystem* RenderSystem::of(Engine& engine) {
    return engine.services().find<RenderSystem>();
}

void RenderSystem::setScreenSize(Vec2 pixels) {
    screenSize_ = pixels;
    for (Camera* camera : cameras_) {
        camera->setScreenSize(pixels);
    }
}

float RenderSystem::uiScale() const {
    return std::min(screenSize_.x, screenSize_.y) / kReferenceShortSide;
}

void RenderSystem::addCamera(Camera& camera) {
    camera.setScreenSize(screenSize_);
    cameras_.push_back(&camera);
}

void RenderSystem::removeCamera(Camera& camera) {
    std::erase(cameras_, &camera);
}

void RenderSystem::addWorld(DrawKind kind, const void* item) {
    world_.push_back({0, nextSequence_++, kind, item});
}

void RenderSystem::addInterface(DrawKind kind, const void* item) {
    interface_.push_back({0, nextSequence_++, kind, item});
}

void RenderSystem::remove(const void* item) {
    const auto matches = [item](const DrawItem& entry) { return entry.item == item; };
    std::erase_if(world_, matches);
    std::erase_if(interface_, matches);
}

void RenderSystem::addButton(Button& button) {
    buttons_.push_back(&button);
}

void RenderSystem::removeButton(Button& button) {
    std::erase(buttons_, &button);
}

const Button* RenderSystem::topmostButtonAt(Vec2 pixels) const {
    const Button* top = nullptr;
    DrawItem topOrder;
    for (const Button* button : buttons_) {
        if (!button->hitTest(pixels) || !insideModal(*button)) {
            continue;
        }
        const DrawItem order = drawOrderOf(*button);
        // Equal orders: the later enabled button lies on top, as its graphic would.
        if (top == nullptr || !(order < topOrder)) {
            top = button;
            topOrder = order;
        }
    }
    return top;
}

DrawItem RenderSystem::drawOrderOf(const Button& button) const {
    const Graphic* graphic = button.targetGraphic();
    if (graphic == nullptr) {
        return {std::numeric_limits<int>::min(), 0};
    }
    const auto found = std::find_if(interface_.begin(), interface_.end(),
                                    [graphic](const DrawItem& item) { return item.item == graphic; });
    return {graphic->sortOrder(), found != interface_.end() ? found->sequence : 0};
}

bool RenderSystem::insideModal(const Button& button) const {
    if (modal_ == nullptr) {
        return true;
    }
    for (const GameObject* o = &button.gameObject(); o != nullptr; o = o->parent()) {
        if (o == modal_) {
            return true;
        }
    }
    return false;
}

bool RenderSystem::pointerOverButton(Vec2 pixels) const {
    if (modal_ != nullptr) {
        return true;
    }
    return std::any_of(buttons_.begin(), buttons_.end(),
                       [pixels](const Button* button) { return button->hitTest(pixels); });
}

} // namespace platform
