#pragma once
// Base of the colliders: a shape that takes part in contacts (solid) or only reports overlaps
// (trigger). A collider joins the rigid body on its object or its nearest ancestor; without one it
// gets a static body of its own that follows the object (kinematic once game code moves it).
//
// The shape is built from the object's world scale when the collider is enabled, and built again
// whenever a move, turn or scale change alters it relative to its body; a rebuild ends the
// collider's touching contacts (exit hooks), which begin again at the next step.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;

namespace platform {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
public:
    ~Collider() override;
    /// How many colliders this one ignores.
    std::size_t ignoredCount() const { return ignored_.size(); }
    /// Whether the collider only reports overlaps (trigger hooks) instead of colliding.
    bool isTrigger() const { return isTrigger_; }
    void setTrigger(bool trigger);
    /// Coulomb friction (0 slides freely); pairs use the geometric mean of both colliders.
    float friction() const { return friction_; }
    void setFriction(float friction);
    /// Restitution (0 no bounce, 1 full bounce); pairs use the larger of both colliders.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    /// Centre of the shape in the object's local space (before scale).
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

    /// The rigid body this collider is part of, or nullptr for a collider with a body of its own.
    RigidBody* attachedRigidBody() const { return rigidBody_; }
    /// Whether the collider is in the world right now (enabled on an active object).
    bool inWorld() const { return !fixtures_.empty(); }
    /// How many convex parts the shape is made of in the world (0 when out of it).
    std::size_t partCount() const { return fixtures_.size(); }
    /// Builds the shape again from the current settings and transform.
    void refreshShape();

protected:
    /// The outline of a shape in the object's local space, before scale and offset are applied.
    struct Shape {
        /// A circle (centre, radius) when true; otherwise a convex polygon through points.
        bool circle = false;
        Vec2 centre;
        float radius = 0.0f;
        std::vector<Vec2> points;
        bool operator==(const Shape&) const = default;
    };

    Collider() = default;
    /// Describes the shape of this collider kind.
    virtual Shape shape() const = 0;

    void onEnable() override;
    void onDisable() override;
    void onTransformChanged() override;

private:
    friend class CircleWatch;
    friend class PhysicsWorld;
    friend class RigidBody;

    PhysicsWorld& world() const;
    /// Puts the collider into the world on its body (creating its own body if it has none).
    void addToWorld();
    /// Takes the collider's shapes (and own body) out of the world.
    void removeFromWorld();
    /// The nearest rigid body on this object or an ancestor, or nullptr.
    RigidBody* findRigidBody() const;
    /// The shape mapped into its body's frame: scale, offset and the pose relative to the body.
    Shape bodyFrameShape() const;
    /// Whether game code collides or ignores this collider against that one.
    bool ignores(const Collider& other) const;
    /// On a watched layer, makes its rigid body count its travel for the circle watches.
    void noteWatchedBody();

    bool isTrigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0.0f;
    Vec2 offset_;
    std::uint64_t id_ = 0;
    RigidBody* rigidBody_ = nullptr;
    /// The object carrying the body (this object, or the ancestor with the rigid body).
    ObjectHandle bodyOwner_;
    b2Body* ownBody_ = nullptr;
    /// Where the own body was put last, to tell real moves from unrelated notifications.
    Vec2 ownPosition_;
    float ownRotation_ = 0.0f;
    /// Set once game code moved the own body: it is kinematic from then on.
    bool ownBodyMoves_ = false;
    std::vector<b2Fixture*> fixtures_;
    /// Put into the world (and not taken out since), with or without an area: a shape too small
    /// to collide is built again when a scale change lets it grow.
    bool added_ = false;
    /// A shape without area is reported once, not on every rebuild while it grows or shrinks.
    bool reportedNoArea_ = false;
    /// The shape as last built into the body's frame, to tell when it must be rebuilt.
    Shape built_;
    /// The colliders this one ignores, each ignoring it back. A collider that goes takes itself off
    /// its partners' lists, so a shooter that fires missiles for a whole run keeps no trace of the
    /// ones that blew up before they armed.
    std::vector<Collider*> ignored_;
};

} // namespace platform
