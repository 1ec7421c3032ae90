#pragma once
// A simulated body: the object's pose follows it after every physics step, and game code moving
// the object teleports it. Colliders on the object and its descendants (without a body of their
// own) form its shape. Angles are in degrees, like the scene's rotations.

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"
#include "platform/physics/BodyType.h"

#include <cstddef>

class b2Body;

namespace platform {

class PhysicsWorld;

class RigidBody : public Component {
public:
    /// A body of the given kind; dynamic bodies are interpolated for drawing.
    explicit RigidBody(BodyType type = BodyType::Dynamic) : type_(type) {}

    void setBodyType(BodyType type);

    /// Linear velocity in world units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Angular velocity in degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    /// Linear drag: velocity decays by the factor 1 / (1 + step × drag) every step.
    void setLinearDrag(float drag);
    /// Angular drag, applied the same way to the angular velocity.
    void setAngularDrag(float drag);
    /// Multiplier of the world's gravity on this body (0 floats).
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// Mass in mass units. Once set it is kept whatever colliders are added or removed; until then
    /// the mass follows the solid colliders' areas (triggers weigh nothing).
    float mass() const;
    void setMass(float mass);
    /// Switches turning off (or on again).
    void setFreezeRotation(bool freeze);

    /// A force at the centre of mass, acting during the next step only (call every step to keep it).
    void addForce(Vec2 force);
    /// An instantaneous change of momentum at the centre of mass.
    void addImpulse(Vec2 impulse);
    /// A torque (counter-clockwise positive), acting during the next step only.
    void addTorque(float torque);

    /// Where the body is now (the object's position after the last step, or where it was put).
    Vec2 position() const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onTransformChanged() override;

private:
    friend class PhysicsWorld;
    friend class Collider;

    PhysicsWorld& world() const;
    /// The Box2D body, created on first use at the object's pose.
    b2Body* body();
    /// Re-applies an explicitly set mass after the shapes changed.
    void applyMass();
    /// Whether the world copies the body's pose to the object after each step.
    bool followsSimulation() const { return type_ != BodyType::Static; }
    void updateInterpolationFlag();
    /// Whether turning the body would move nothing in the simulation: it does not turn by itself,
    /// holds no joint, and all its shapes are circles round its centre.
    bool turningChangesNothing() const;
    /// Gives the Box2D body a turn that was kept from it (before a shape or a free spin could care).
    void applyPendingTurn();

    BodyType type_;
    b2Body* body_ = nullptr;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 1.0f;
    /// Explicit mass, or 0 while the mass comes from the shapes.
    float mass_ = 0.0f;
    bool freezeRotation_ = false;
    /// Index in the world's list of simulated bodies, or kNotListed.
    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
    std::size_t listIndex_ = kNotListed;
    /// The pose last copied from the simulation, to tell game code's moves from the world's.
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
    /// The object was turned while turning changed nothing, and the Box2D body was not told.
    bool turnPending_ = false;
    /// Set once a collider on a layer that a circle watch looks at joins the body: its travel in
    /// each step then counts for the watches (see CircleWatch), with the farthest point of those
    /// colliders from the body's centre for the travel of a turn.
    bool carriesWatched_ = false;
    float watchedExtent_ = 0.0f;
};

} // namespace platform
