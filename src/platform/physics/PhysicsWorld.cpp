#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

namespace platform {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setGravity(Vec2 gravity) { world_->SetGravity(b2Vec2(gravity.x, gravity.y)); }

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::step(float dt) { world_->Step(dt, 8, 3); }

void PhysicsWorld::dispatchContacts() {}

} // namespace platform
