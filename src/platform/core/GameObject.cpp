/*
 * Stores each node's pose relative to its parent and works out world position, rotation and scale
 * on demand by walking up the parent chain. The setters write local values, then tell the node's
 * own components and its whole subtree. The effective active state is cached instead, and is
 * pushed down from parent to child when a flag or a parent changes. Poses from physics are written
 * without that notification, and the render getters blend them with the pose held before the step.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

Vec2 rotate(Vec2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    // Most objects are never turned: the sine and cosine of (plus or minus) zero are known exactly.
    const bool turned = radians != 0.0f;
    const float c = turned ? std::cos(radians) : 1.0f;
    // Passing radians through keeps the sign of a zero angle, since the sine of -0 is -0.
    const float s = turned ? std::sin(radians) : radians;
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Undoes a scale axis by axis. An axis scaled by 0 gives 0, because the local coordinate cannot be
// recovered and dividing would give infinity or NaN.
Vec2 unscaled(Vec2 v, Vec2 scale) {
    return {scale.x != 0.0f ? v.x / scale.x : 0.0f, scale.y != 0.0f ? v.y / scale.y : 0.0f};
}

} // namespace

GameObject::GameObject(Scene& scene, ObjectHandle handle, std::string name)
    : scene_(&scene), handle_(handle), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setLayer(int layer) {
    assert(layer >= 0 && layer < 32 && "collision layers are numbered 0 to 31");
    const int from = layer_;
    layer_ = std::clamp(layer, 0, 31);
    // Compared after clamping: with asserts compiled out, 40 becomes 31, and an object already on
    // layer 31 reports no change.
    if (layer_ != from && scene_ != nullptr) {
        scene_->engine().physics().noteLayerChange(*this, from);
    }
}

bool GameObject::isOnLayer(std::string_view layerName) const {
    return layer_ == scene_->engine().layers().index(layerName);
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    // Reads the parent's cached flag, so a parent must be updated before its children. The walk
    // stops where the result is unchanged: a child switched off itself stays off when its parent
    // comes on.
    const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    for (const auto& component : components_) {
        component->refreshLive();
    }
    for (GameObject* c : children_) {
        c->refreshActiveInHierarchy();
    }
}

void GameObject::setParent(GameObject* parent) {
    assert(parent != this && "an object cannot be its own parent");
    if (parent == parent_) {
        return;
    }
    // Must be read before the link changes, while the old parent still applies. With unturned,
    // unscaled parents, a child at local x 1 under a parent at 5 is at world 6; moved under a
    // parent at 2 it gets local 4. The local scale is not adjusted, so the world scale can change.
    const Vec2 worldPosition = position();
    const float worldRotation = rotation();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    setPosition(worldPosition);
    setRotation(worldRotation);
    refreshActiveInHierarchy();
}

GameObject& GameObject::child(std::size_t index) const {
    assert(index < children_.size() && "child index out of range");
    return *children_.at(index);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (GameObject* c : children_) {
        if (c->name_ == name) {
            return c;
        }
    }
    return nullptr;
}

void GameObject::setLocalPosition(Vec2 position) {
    localPosition_ = position;
    notifyTransformChanged(Change::Placed);
}

void GameObject::setLocalRotation(float degrees) {
    localRotation_ = degrees;
    notifyTransformChanged();
}

void GameObject::setLocalScale(Vec2 scale) {
    localScale_ = scale;
    // Colliders rebuild their shapes at the new size.
    notifyTransformChanged();
}

Vec2 GameObject::position() const {
    return parent_ == nullptr ? localPosition_ : parent_->transformPoint(localPosition_);
}

void GameObject::setPosition(Vec2 position) {
    if (parent_ == nullptr) {
        localPosition_ = position;
    } else {
        // Runs transformPoint backwards: subtract the parent's position, turn back, divide by the
        // scale. For a parent at (10, 0), turned 90 degrees with scale 2, world (10, 4) leaves (0,
        // 4), turns to (4, 0) and is stored as (2, 0).
        const Vec2 relative = rotate(position - parent_->position(), -parent_->rotation());
        localPosition_ = unscaled(relative, parent_->lossyScale());
    }
    notifyTransformChanged(Change::Placed);
}

// Angles are summed without wrapping: 270 under a parent at 180 reads 450.
float GameObject::rotation() const {
    return parent_ == nullptr ? localRotation_ : parent_->rotation() + localRotation_;
}

void GameObject::setRotation(float degrees) {
    localRotation_ = parent_ == nullptr ? degrees : degrees - parent_->rotation();
    notifyTransformChanged();
}

Vec2 GameObject::lossyScale() const {
    return parent_ == nullptr ? localScale_ : scaled(parent_->lossyScale(), localScale_);
}

Vec2 GameObject::transformPoint(Vec2 local) const {
    return position() + rotate(scaled(local, lossyScale()), rotation());
}

void GameObject::setPoseFromPhysics(Vec2 position, float degrees) {
    if (parent_ == nullptr) {
        localPosition_ = position;
        localRotation_ = degrees;
        return;
    }
    const Vec2 relative = rotate(position - parent_->position(), -parent_->rotation());
    localPosition_ = unscaled(relative, parent_->lossyScale());
    localRotation_ = degrees - parent_->rotation();
}

void GameObject::setPreviousPose(Vec2 position, float degrees) {
    previousPosition_ = position;
    previousRotation_ = degrees;
}

Vec2 GameObject::renderPosition(float alpha) const {
    if (interpolated_) {
        return lerp(previousPosition_, position(), alpha);
    }
    if (parent_ == nullptr) {
        return localPosition_;
    }
    // A child of a moving body is drawn relative to where its parent is drawn.
    return parent_->renderPosition(alpha) +
           rotate(scaled(localPosition_, parent_->lossyScale()), parent_->renderRotation(alpha));
}

float GameObject::renderRotation(float alpha) const {
    if (interpolated_) {
        // Turn the short way round between the two poses.
        const float current = rotation();
        // The remainder lies between -180 and 180. From 350 to 10 the raw difference is -340 and
        // delta is 20, so alpha 0.5 draws at 0, not at 180.
        const float delta = std::remainder(current - previousRotation_, 360.0f);
        return current - delta * (1.0f - alpha);
    }
    return parent_ == nullptr ? localRotation_ : parent_->renderRotation(alpha) + localRotation_;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Set before registering, because registerBehaviour adds to the owner's lists.
    added.owner_ = this;
    components_.push_back(std::move(component));
    scene_->registerBehaviour(added);
    // Repeats for one late component the sequence Scene::awaken runs; on an object not yet awake,
    // awaken does it later.
    if (awake_) {
        added.awake_ = true;
        added.refreshActiveAndEnabled();
        added.onCreate();
        added.refreshLive();
    }
}

void GameObject::notifyTransformChanged(Change change) {
    for (const auto& component : components_) {
        component->onTransformChanged();
        if (change == Change::Placed) {
            component->onPlaced();
        }
    }
    for (GameObject* c : children_) {
        c->notifyTransformChanged(change);
    }
}

} // namespace platform
