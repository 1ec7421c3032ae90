/*
 * Turns a collider's shape into Box2D fixtures, on the body of the nearest RigidBody at or above
 * its object, or on a body of its own when there is none. Enabling builds the fixtures and
 * disabling destroys them; a new trigger flag, offset or body-frame shape goes through the same
 * removal and rebuild. The shape last built is kept for comparison, so a transform change rebuilds
 * only when the result differs. Adding, removing and moving by hand are reported to the world,
 * whose change count tells circle watches to query again.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

Vec2 rotated(Vec2 v, float degrees) {
    return fromB2(b2Mul(b2Rot(toRadians(degrees)), toB2(v)));
}

/// Offset and turn of an object in the frame of an ancestor (or itself), built from the local
/// transforms alone so that the same hierarchy always yields the same bits.
struct RelativePose {
    Vec2 offset;
    float degrees = 0.0f;
};

// Recurses up to the ancestor, then adds each local position on the way back, scaled by the
// parent's full scale and turned by the parent's pose. With a parent turned 90 degrees and all
// scales 1, a local position of (1, 0) adds (0, 1). A root object also ends the walk, with a zero
// pose.
RelativePose poseIn(const GameObject& object, const GameObject& ancestor) {
    if (&object == &ancestor || object.parent() == nullptr) {
        return {};
    }
    const GameObject& parent = *object.parent();
    const RelativePose up = poseIn(parent, ancestor);
    return {up.offset + rotated(scaled(object.localPosition(), parent.lossyScale()), up.degrees),
            up.degrees + object.localRotation()};
}

// Twice the signed area, to reject outlines Box2D would silently replace with a unit box.
float doubleArea(const std::vector<b2Vec2>& points) {
    float sum = 0.0f;
    // The modulo closes the outline from the last point to the first. A 1 by 1 square sums to 2,
    // whichever way it winds.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const b2Vec2& a = points[i];
        const b2Vec2& b = points[(i + 1) % points.size()];
        sum += a.x * b.y - a.y * b.x;
    }
    return std::fabs(sum);
}

bool usablePolygon(const std::vector<b2Vec2>& points) {
    return points.size() >= 3 && doubleArea(points) > 2.0f * b2_linearSlop * b2_linearSlop;
}

} // namespace

PhysicsWorld& Collider::world() const {
    return engine().physics();
}

void Collider::setTrigger(bool trigger) {
    isTrigger_ = trigger;
    // The flag also decides the density, so the fixtures are built anew rather than only switched
    // to sensors.
    refreshShape();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    // Contacts that exist already keep the friction they were created with.
    for (b2Fixture* f : fixtures_) {
        f->SetFriction(friction);
    }
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) {
        f->SetRestitution(bounciness);
    }
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    refreshShape();
}

void Collider::refreshShape() {
    // Outside the world there is nothing to rebuild: addToWorld reads the current settings when it
    // runs.
    if (added_) {
        removeFromWorld();
        addToWorld();
    }
}

void Collider::onEnable() {
    addToWorld();
}

void Collider::onDisable() {
    removeFromWorld();
}

void Collider::onTransformChanged() {
    if (!added_) {
        return;
    }
    if (ownBody_ != nullptr) {
        const GameObject& object = gameObject();
        const Vec2 position = object.position();
        const float degrees = object.rotation();
        // Compared with the pose last given to the body, so a notice that changes only the scale
        // does not turn a static body kinematic.
        if (position != ownPosition_ || degrees != ownRotation_) {
            // A collider that game code moves becomes kinematic, so that moving it wakes and pushes
            // the bodies it meets instead of being a wall that jumps.
            if (!ownBodyMoves_) {
                ownBodyMoves_ = true;
                ownBody_->SetType(b2_kinematicBody);
            }
            ownBody_->SetTransform(toB2(position), toRadians(degrees));
            ownBody_->SetAwake(true);
            world().noteWatchedChange(object.layer());
            ownPosition_ = position;
            ownRotation_ = degrees;
        }
    }
    // Moving the rigid body's object leaves the shape in its frame unchanged, so nothing is
    // rebuilt; scaling, or moving a child within the body, does change it.
    if (bodyFrameShape() != built_) {
        refreshShape();
    }
}

RigidBody* Collider::findRigidBody() const {
    for (GameObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        if (auto* body = o->getComponent<RigidBody>()) {
            return body;
        }
    }
    return nullptr;
}

Collider::Shape Collider::bodyFrameShape() const {
    const GameObject& object = gameObject();
    // Without a rigid body the owner is the object itself, so the pose is zero and only scale and
    // offset count; the own body carries the position and rotation.
    const GameObject& owner = rigidBody_ != nullptr ? rigidBody_->gameObject() : object;
    const RelativePose pose = poseIn(object, owner);
    const Vec2 scale = object.lossyScale();
    const auto toBody = [&](Vec2 local) { return pose.offset + rotated(scaled(local, scale), pose.degrees); };
    Shape s = shape();
    if (s.circle) {
        s.centre = toBody(s.centre + offset_);
        // A circle cannot become an ellipse, so the larger axis wins and a mirrored scale counts
        // as positive: radius 0.5 at scale (2, -3) becomes 1.5.
        s.radius *= std::max(std::fabs(scale.x), std::fabs(scale.y));
    } else {
        for (Vec2& p : s.points) {
            p = toBody(p + offset_);
        }
    }
    return s;
}

bool Collider::ignores(const Collider& other) const {
    return std::find(ignored_.begin(), ignored_.end(), &other) != ignored_.end();
}

Collider::~Collider() {
    for (Collider* partner : ignored_) {
        // Partners may point back at this collider and must forget it before it is gone. Its own
        // list is skipped, as erasing from it would upset this loop.
        if (partner != this) {
            std::erase(partner->ignored_, this);
        }
    }
}

void Collider::addToWorld() {
    if (added_) {
        return;
    }
    added_ = true;
    PhysicsWorld& physics = world();
    // Given once and kept through rebuilds, so a CircleWatch recognises a rebuilt collider and
    // does not report it as a new arrival.
    if (id_ == 0) {
        id_ = physics.nextColliderId();
    }
    GameObject& object = gameObject();
    // Set before bodyFrameShape is called, which measures the pose against this body's object.
    rigidBody_ = findRigidBody();
    b2Body* body = nullptr;
    if (rigidBody_ != nullptr) {
        body = rigidBody_->body();
        rigidBody_->applyPendingTurn();
        bodyOwner_ = rigidBody_->gameObject().handle();
    } else {
        b2BodyDef def;
        // A collider that has been moved once stays kinematic through later rebuilds.
        def.type = ownBodyMoves_ ? b2_kinematicBody : b2_staticBody;
        ownPosition_ = object.position();
        ownRotation_ = object.rotation();
        def.position = toB2(ownPosition_);
        def.angle = toRadians(ownRotation_);
        ownBody_ = physics.world_->CreateBody(&def);
        body = ownBody_;
        bodyOwner_ = object.handle();
    }

    built_ = bodyFrameShape();
    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    // Triggers weigh nothing, so a sensing area on a child does not change its body's mass.
    def.density = isTrigger_ ? 0.0f : 1.0f;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    const auto addPolygon = [&](const std::vector<b2Vec2>& points) {
        // CreateFixture copies the shape, so a local polygon is enough and one definition can
        // serve several fixtures.
        b2PolygonShape polygon;
        polygon.Set(points.data(), static_cast<int32>(points.size()));
        def.shape = &polygon;
        fixtures_.push_back(body->CreateFixture(&def));
    };
    if (built_.circle) {
        // A circle scaled down to nothing gets no fixture.
        if (built_.radius > b2_linearSlop) {
            b2CircleShape circle;
            circle.m_p = toB2(built_.centre);
            circle.m_radius = built_.radius;
            def.shape = &circle;
            fixtures_.push_back(body->CreateFixture(&def));
        }
    } else {
        std::vector<b2Vec2> points;
        for (Vec2 p : built_.points) {
            points.push_back(toB2(p));
        }
        if (points.size() <= b2_maxPolygonVertices) {
            if (usablePolygon(points)) {
                addPolygon(points);
            }
        } else {
            // Outlines with too many points for one Box2D polygon become a fan of triangles around
            // the first point: 10 points give 8 triangles. Slivers are left out one by one.
            for (std::size_t i = 1; i + 1 < points.size(); ++i) {
                const std::vector<b2Vec2> triangle{points[0], points[i], points[i + 1]};
                if (usablePolygon(triangle)) {
                    addPolygon(triangle);
                }
            }
        }
    }
    // Logged once per collider, however often it is rebuilt.
    if (fixtures_.empty() && !reportedNoArea_) {
        reportedNoArea_ = true;
        log("Collider on " + object.name() + " has no area and takes no part in physics");
    }
    // Box2D recomputes a body's mass as fixtures with density are added, so this has to follow
    // them.
    if (rigidBody_ != nullptr) {
        rigidBody_->applyMass();
    }
    noteWatchedBody();
    physics.noteWatchedChange(object.layer());
}

// Records how far the shape reaches from the body's origin, which bounds how far a turn of the
// body can carry any point of it. A circle of radius 1 centred at (3, 4) reaches 5 + 1 = 6. A
// collider with its own body needs no such bound, since its moves are reported directly.
void Collider::noteWatchedBody() {
    if (rigidBody_ == nullptr || !world().isWatched(gameObject().layer())) {
        return;
    }
    float extent = 0.0f;
    if (built_.circle) {
        extent = built_.centre.length() + built_.radius;
    }
    for (Vec2 p : built_.points) {
        extent = std::max(extent, p.length());
    }
    rigidBody_->carriesWatched_ = true;
    // Several colliders may share the body, so the farthest reach is kept; it does not shrink here
    // when one is removed.
    rigidBody_->watchedExtent_ = std::max(rigidBody_->watchedExtent_, extent);
}

void Collider::removeFromWorld() {
    added_ = false;
    world().noteWatchedChange(gameObject().layer());
    // Fixtures go before the own body, whose destruction would free them too and leave these
    // pointers dangling.
    for (b2Fixture* f : fixtures_) {
        f->GetBody()->DestroyFixture(f);
    }
    fixtures_.clear();
    if (ownBody_ != nullptr) {
        world().world_->DestroyBody(ownBody_);
        ownBody_ = nullptr;
    } else if (rigidBody_ != nullptr) {
        rigidBody_->applyMass();
    }
    rigidBody_ = nullptr;
}

} // namespace platform
