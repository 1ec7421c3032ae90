#include "platform/physics/RigidBody.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

b2BodyType toB2(BodyType type) {
    switch (type) {
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

} // namespace

PhysicsWorld& RigidBody::world() const {
    return engine().physics();
}

b2Body* RigidBody::body() {
    if (body_ != nullptr) {
        return body_;
    }
    GameObject& object = gameObject();
    syncedPosition_ = object.position();
    syncedRotation_ = object.rotation();
    b2BodyDef def;
    def.type = toB2(type_);
    def.position = platform::toB2(syncedPosition_);
    def.angle = toRadians(syncedRotation_);
    def.linearVelocity = platform::toB2(velocity_);
    def.angularVelocity = toRadians(angularVelocity_);
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation_;
    // Switched on when the component is enabled, so an inactive object's body stays out of the world.
    def.enabled = false;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = world().world_->CreateBody(&def);
    object.setPreviousPose(syncedPosition_, syncedRotation_);
    applyMass();
    return body_;
}

void RigidBody::onCreate() {
    body();
    updateInterpolationFlag();
    // Colliders that were enabled before this body existed have bodies of their own: move them here.
    std::vector<GameObject*> open{&gameObject()};
    while (!open.empty()) {
        GameObject* o = open.back();
        open.pop_back();
        for (Collider* c : o->getComponents<Collider>()) {
            if (c->inWorld() && c->rigidBody_ != this && c->findRigidBody() == this) {
                c->removeFromWorld();
                c->addToWorld();
            }
        }
        for (std::size_t i = 0; i < o->childCount(); ++i) {
            open.push_back(&o->child(i));
        }
    }
}

void RigidBody::onEnable() {
    body()->SetEnabled(true);
    // A body switched on or off appears or vanishes where it is: no travel could tell.
    if (carriesWatched_) {
        world().noteWatchedChange();
    }
    if (followsSimulation()) {
        world().addSimulated(*this);
    }
}

void RigidBody::onDisable() {
    if (body_ != nullptr) {
        body_->SetEnabled(false);
    }
    if (carriesWatched_) {
        world().noteWatchedChange();
    }
    world().removeSimulated(*this);
}

void RigidBody::onDestroy() {
    if (body_ == nullptr) {
        return;
    }
    // Colliders normally left when they were disabled; any still attached leave now, so that none
    // keeps a pointer into the destroyed body.
    std::vector<Collider*> attached;
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        auto* c = reinterpret_cast<Collider*>(f->GetUserData().pointer);
        if (std::find(attached.begin(), attached.end(), c) == attached.end()) {
            attached.push_back(c);
        }
    }
    for (Collider* c : attached) {
        c->removeFromWorld();
    }
    world().world_->DestroyBody(body_);
    body_ = nullptr;
}

void RigidBody::onTransformChanged() {
    if (body_ == nullptr) {
        return;
    }
    GameObject& object = gameObject();
    const Vec2 position = object.position();
    const float degrees = object.rotation();
    // The world writes poses without this notification, so a difference here is game code's move.
    if (position == syncedPosition_ && degrees == syncedRotation_) {
        return;
    }
    if (position == syncedPosition_ && turningChangesNothing()) {
        // Moving the body in Box2D would rebuild its broad-phase box for nothing: rockets turn to
        // face their flight at every step.
        turnPending_ = true;
        syncedRotation_ = degrees;
        body_->SetAwake(true);
        object.setPreviousPose(position, degrees);
        return;
    }
    turnPending_ = false;
    body_->SetTransform(platform::toB2(position), toRadians(degrees));
    body_->SetAwake(true);
    if (carriesWatched_) {
        world().noteWatchedChange();
    }
    syncedPosition_ = position;
    syncedRotation_ = degrees;
    // A teleport is drawn where it lands, not swept across the screen.
    object.setPreviousPose(position, degrees);
}

bool RigidBody::turningChangesNothing() const {
    if (!freezeRotation_ || body_->GetJointList() != nullptr) {
        return false;
    }
    for (const b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() != b2Shape::e_circle ||
            static_cast<const b2CircleShape*>(shape)->m_p != b2Vec2_zero) {
            return false;
        }
    }
    return true;
}

void RigidBody::applyPendingTurn() {
    if (turnPending_ && body_ != nullptr) {
        body_->SetTransform(body_->GetPosition(), toRadians(syncedRotation_));
    }
    turnPending_ = false;
}

void RigidBody::setBodyType(BodyType type) {
    if (type == type_) {
        return;
    }
    const bool listed = listIndex_ != kNotListed;
    type_ = type;
    if (body_ != nullptr) {
        body_->SetType(toB2(type));
        applyMass();
    }
    if (listed && !followsSimulation()) {
        world().removeSimulated(*this);
    } else if (!listed && followsSimulation() && isActiveAndEnabled()) {
        world().addSimulated(*this);
    }
    updateInterpolationFlag();
}

Vec2 RigidBody::velocity() const {
    return body_ != nullptr ? fromB2(body_->GetLinearVelocity()) : velocity_;
}

void RigidBody::setVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_ != nullptr) {
        body_->SetLinearVelocity(platform::toB2(velocity));
    }
}

float RigidBody::angularVelocity() const {
    return body_ != nullptr ? toDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_ != nullptr) {
        body_->SetAngularVelocity(toRadians(degreesPerSecond));
    }
}

void RigidBody::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_ != nullptr) {
        body_->SetLinearDamping(drag);
    }
}

void RigidBody::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_ != nullptr) {
        body_->SetAngularDamping(drag);
    }
}

void RigidBody::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_ != nullptr) {
        body_->SetGravityScale(scale);
        // A body at rest would otherwise ignore its new gravity until something woke it.
        body_->SetAwake(true);
    }
}

float RigidBody::mass() const {
    return body_ != nullptr ? body_->GetMass() : mass_;
}

void RigidBody::setMass(float mass) {
    mass_ = mass;
    applyMass();
}

void RigidBody::applyMass() {
    if (body_ == nullptr || mass_ <= 0.0f || type_ != BodyType::Dynamic) {
        return;
    }
    // Scale the shapes' own mass and inertia, so the centre and the spread of mass stay as built.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    data.I *= mass_ / data.mass;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void RigidBody::setFreezeRotation(bool freeze) {
    applyPendingTurn();
    freezeRotation_ = freeze;
    if (body_ != nullptr) {
        body_->SetFixedRotation(freeze);
        applyMass();
    }
}

void RigidBody::updateInterpolationFlag() {
    gameObject().setInterpolated(type_ == BodyType::Dynamic);
}

void RigidBody::addForce(Vec2 force) {
    body()->ApplyForceToCenter(platform::toB2(force), true);
}

void RigidBody::addImpulse(Vec2 impulse) {
    body()->ApplyLinearImpulseToCenter(platform::toB2(impulse), true);
}

void RigidBody::addTorque(float torque) {
    body()->ApplyTorque(torque, true);
}

Vec2 RigidBody::position() const {
    return body_ != nullptr ? fromB2(body_->GetPosition()) : gameObject().position();
}

} // namespace platform
