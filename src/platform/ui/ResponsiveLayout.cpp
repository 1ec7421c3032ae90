/*
 * Compares the screen's size in reference pixels with the last one laid out for, and lays out
 * again when they differ.
 */
#include "platform/ui/ResponsiveLayout.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderSystem.h"

namespace platform {

namespace {

Vec2 referenceSize(Engine& engine) {
    const RenderSystem* system = RenderSystem::of(engine);
    if (system == nullptr || system->uiScale() <= 0.0f) {
        return {1280.0f, 720.0f};
    }
    // A 1920 by 1080 screen at scale 1.5 is 1280 by 720 in reference pixels.
    return system->screenSize() * (1.0f / system->uiScale());
}

} // namespace

void ResponsiveLayout::apply() {
    laidOutFor_ = referenceSize(engine());
    if (layout) {
        layout(laidOutFor_);
    }
}

void ResponsiveLayout::onUpdate() {
    const Vec2 now = referenceSize(engine());
    if (now.x != laidOutFor_.x || now.y != laidOutFor_.y) {
        apply();
    }
}

} // namespace platform
