#include "platform/ui/UiRect.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"

namespace platform {

ScreenRect UiRect::screenRect(Vec2 screenSize, float uiScale) const {
    const GameObject* parent = gameObject().parent();
    const UiRect* parentRect = parent != nullptr ? parent->getComponent<UiRect>() : nullptr;
    const ScreenRect outer = parentRect != nullptr ? parentRect->screenRect(screenSize, uiScale)
                                                   : ScreenRect{{0.0f, 0.0f}, screenSize};
    if (fillsParent_) {
        return outer;
    }
    const Vec2 scale = gameObject().localScale();
    const Vec2 size{size_.x * uiScale * scale.x, size_.y * uiScale * scale.y};
    const Vec2 anchorPoint{outer.min.x + anchor_.x * outer.size.x, outer.min.y + anchor_.y * outer.size.y};
    const Vec2 pivotPoint = anchorPoint + offset_ * uiScale;
    return {{pivotPoint.x - pivot_.x * size.x, pivotPoint.y - pivot_.y * size.y}, size};
}

ScreenRect UiRect::screenRect() const {
    const RenderSystem* system = RenderSystem::of(engine());
    return system != nullptr ? screenRect(system->screenSize(), system->uiScale())
                             : screenRect(Vec2{1280.0f, 720.0f}, 1.0f);
}

} // namespace platform
