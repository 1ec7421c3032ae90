#pragma once
// The 2-D physics world on Box2D: bodies and colliders are components; contacts are buffered during
// the step and delivered to behaviours after it.

#include "platform/core/Vec2.h"

#include <memory>

class b2World;

namespace platform {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Gravity in world units per second squared (y up).
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;

    /// Advances the world by one fixed step.
    void step(float dt);
    /// Delivers the contacts and trigger overlaps gathered during the last step to behaviours.
    void dispatchContacts();

private:
    Engine& engine_;
    std::unique_ptr<b2World> world_;
};

} // namespace platform
