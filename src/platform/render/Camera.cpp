/*
 * Converts between world units and screen pixels around the object's position, with one scale for
 * both axes, and is registered with the render system while enabled.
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
    // The full view height is twice the size: 720 pixels at size 5 give 72 pixels per unit.
    return screenSize_.y / (2.0f * std::max(orthographicSize_, kMinimumSize));
}

Vec2 Camera::halfExtents() const {
    const float halfHeight = std::max(orthographicSize_, kMinimumSize);
    // A screen without height gets a square view instead of a division by zero.
    const float aspect = screenSize_.y > 0.0f ? screenSize_.x / screenSize_.y : 1.0f;
    return {halfHeight * aspect, halfHeight};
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
    // Stays null when no render system is registered, and onDisable then has nothing to undo.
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
