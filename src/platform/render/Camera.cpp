/*
 * Converts between world units and screen pixels around the object's position, with one scale,
 * pixelsPerUnit(), behind both directions and the view's extents. Enabling registers the camera
 * with the render system, where main() looks it up; disabling takes it out again.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"

#include <algorithm>

namespace platform {

namespace {
// Keeps the mapping finite when a size of zero slips through.
constexpr float kMinimumSize = 1e-4f;
} // namespace

Vec2 Camera::position() const {
    return gameObject().position();
}

float Camera::pixelsPerUnit() const {
    const float size = std::max(orthographicSize_, kMinimumSize);
    const float byHeight = screenSize_.y / (2.0f * size);
    if (minimumWidthShare_ <= 0.0f) {
        return byHeight;
    }
    // The smaller scale wins: at 720 x 1280 pixels, size 5 and share 1, the height gives 128 and
    // the width 72, so the view reaches 5 units to each side.
    return std::min(byHeight, screenSize_.x / (2.0f * size * minimumWidthShare_));
}

Vec2 Camera::halfExtents() const {
    const float ppu = pixelsPerUnit();
    // A screen height of zero makes the scale 0, which the division below cannot take, so a square
    // view stands in.
    if (screenSize_.y <= 0.0f || ppu <= 0.0f) {
        const float halfHeight = std::max(orthographicSize_, kMinimumSize);
        return {halfHeight, halfHeight};
    }
    return screenSize_ * (0.5f / ppu);
}

Vec2 Camera::worldToScreen(Vec2 world) const {
    return (world - position()) * pixelsPerUnit() + screenSize_ * 0.5f;
}

Vec2 Camera::screenToWorld(Vec2 pixels) const {
    return (pixels - screenSize_ * 0.5f) / pixelsPerUnit() + position();
}

Camera* Camera::main(Engine& engine) {
    const RenderSystem* system = engine.services().find<RenderSystem>();
    return system != nullptr ? system->mainCamera() : nullptr;
}

void Camera::onEnable() {
    system_ = engine().services().find<RenderSystem>();
    if (system_ != nullptr) {
        system_->addCamera(*this);
    }
}

void Camera::onDisable() {
    if (system_ != nullptr) {
        system_->removeCamera(*this);
        system_ = nullptr;
    }
}

} // namespace platform
