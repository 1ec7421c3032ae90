/*
 * Turns an element's anchor, offset, size and pivot into a rectangle in screen pixels by first
 * resolving its parent's rectangle, up to the screen itself. Moving an element runs the same
 * arithmetic backwards: a distance in pixels becomes a change of local position.
 */
#include "platform/ui/UiRect.h"

#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScreenRect UiRect::screenRect(Vec2 screenSize, float uiScale) const {
    const GameObject* parent = gameObject().parent();
    const UiRect* parentRect = parent != nullptr ? parent->getComponent<UiRect>() : nullptr;
    // The recursion ends at the first ancestor without a UiRect, where the whole screen serves as
    // the outer rectangle.
    const ScreenRect outer = parentRect != nullptr ? parentRect->screenRect(screenSize, uiScale)
                                                   : ScreenRect{{0.0f, 0.0f}, screenSize};
    if (fillsParent_) {
        const float inset =
            std::min(sideInset_ * uiScale * std::abs(gameObject().lossyScale().x), outer.size.x * 0.5f);
        return {{outer.min.x + inset, outer.min.y}, {outer.size.x - 2.0f * inset, outer.size.y}};
    }
    // A parent's scale shrinks or grows its children with it, so a panel can pop in as a whole.
    const Vec2 parentScale = parent != nullptr ? parent->lossyScale() : Vec2{1.0f, 1.0f};
    const Vec2 scale = gameObject().lossyScale();
    const Vec2 size{size_.x * uiScale * scale.x, size_.y * uiScale * scale.y};
    const Vec2 anchorPoint{outer.min.x + anchor_.x * outer.size.x, outer.min.y + anchor_.y * outer.size.y};
    const Vec2 shift = offset_ + gameObject().localPosition();
    const Vec2 pivotPoint{anchorPoint.x + shift.x * parentScale.x * uiScale,
                          anchorPoint.y + shift.y * parentScale.y * uiScale};
    // With an outer width of 1280, anchor and pivot x of 1, offset -20, width 100 and scales of 1,
    // the pivot lands at 1260 and the left edge at 1160.
    return {{pivotPoint.x - pivot_.x * size.x, pivotPoint.y - pivot_.y * size.y}, size};
}

void UiRect::movePivotTo(Vec2 screenPoint) {
    const RenderSystem* system = RenderSystem::of(engine());
    const float uiScale = system != nullptr ? system->uiScale() : 1.0f;
    const Vec2 pivotNow = screenPivot();
    const GameObject* parent = gameObject().parent();
    const Vec2 parentScale = parent != nullptr ? parent->lossyScale() : Vec2{1.0f, 1.0f};
    const Vec2 perUnit{parentScale.x * uiScale, parentScale.y * uiScale};
    // A parent scaled to zero, as at the start of a pop-in, has no local position that would reach
    // the point, and dividing would give infinities.
    if (perUnit.x == 0.0f || perUnit.y == 0.0f) {
        return;
    }
    // At 2 pixels per unit, a pivot 50 pixels short of the point moves by 25 units.
    const Vec2 move{(screenPoint.x - pivotNow.x) / perUnit.x, (screenPoint.y - pivotNow.y) / perUnit.y};
    gameObject().setLocalPosition(gameObject().localPosition() + move);
}

Vec2 UiRect::screenPivot() const {
    const ScreenRect r = screenRect();
    return {r.min.x + pivot_.x * r.size.x, r.min.y + pivot_.y * r.size.y};
}

ScreenRect UiRect::screenRect() const {
    const RenderSystem* system = RenderSystem::of(engine());
    return system != nullptr ? screenRect(system->screenSize(), system->uiScale())
                             : screenRect(Vec2{1280.0f, 720.0f}, 1.0f);
}

} // namespace platform
