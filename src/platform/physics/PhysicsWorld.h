#pragma once
// The 2-D physics world on Box2D: bodies and colliders are components; contacts are buffered during
// the step and delivered to behaviours after it, so hooks may create and destroy anything.

#include "platform/core/Vec2.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class b2World;

namespace platform {

class Collider;
class Engine;
class GameObject;
class RigidBody;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Gravity in world units per second squared (y up); (0, -9.81) until set.
    void setGravity(Vec2 gravity);
    Vec2 gravity() const;

    /// Whether objects on layers a and b collide (and overlap triggers); every pair does at first.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;
    /// Stops (or, with ignore false, restores) contacts between two colliders, ending a current one.
    void ignoreCollision(Collider& a, Collider& b, bool ignore = true);
    /// Whether contacts between the two colliders are being ignored.
    bool isIgnoringCollision(const Collider& a, const Collider& b) const;

    /// The first collider (solid or trigger) overlapping the circle on a layer in layerMask, or nullptr.
    Collider* overlapCircle(Vec2 centre, float radius, std::uint32_t layerMask = ~0u) const;
    /// Every collider overlapping the circle on a layer in layerMask.
    std::vector<Collider*> overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask = ~0u) const;
    /// The same into found (emptied first), so that a caller asking every step reuses its storage.
    void overlapCircleAll(Vec2 centre, float radius, std::uint32_t layerMask,
                          std::vector<Collider*>& found) const;

    /// Advances the world by one fixed step; simulated objects take their new poses.
    void step(float dt);
    /// Delivers the contacts and trigger overlaps gathered since the last delivery to behaviours.
    void dispatchContacts();

    /// The underlying Box2D world, for benchmarks that compare against it.
    b2World& world() { return *world_; }

    /// Told by an object that moved from one layer to another: what circle watches found may no
    /// longer hold, and its colliders may now be watched.
    void noteLayerChange(GameObject& object, int from);

private:
    friend class CircleWatch;
    friend class Collider;
    friend class RigidBody;
    class Callbacks;
    struct Event;

    void addSimulated(RigidBody& body);
    void removeSimulated(RigidBody& body);
    std::uint64_t nextColliderId() { return ++lastColliderId_; }
    void deliver(const Event& event);
    /// Starts counting the changes and travel of colliders on these layers, for a circle watch.
    void watchLayers(std::uint32_t layerMask);
    bool isWatched(int layer) const { return ((watchedLayers_ >> static_cast<unsigned>(layer)) & 1u) != 0; }
    /// Counts a change that a watch cannot follow as travel: a collider added, removed, reshaped or
    /// put somewhere by hand on a watched layer (or, without a layer, on a body that carries one).
    void noteWatchedChange(int layer) {
        if (isWatched(layer)) {
            ++watchedChanges_;
        }
    }
    void noteWatchedChange() { ++watchedChanges_; }

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<Callbacks> callbacks_;
    /// Row a holds the bit of every layer that layer a collides with.
    std::array<std::uint32_t, 32> layerMatrix_{};
    /// Bodies whose pose the step changes, each with its index in this list.
    std::vector<RigidBody*> simulated_;
    std::uint64_t lastColliderId_ = 0;
    /// What circle watches look at (see CircleWatch): their layers, the changes counted there so
    /// far, and the sum over all steps of the farthest any watched collider travelled in one step.
    std::uint32_t watchedLayers_ = 0;
    std::uint64_t watchedChanges_ = 0;
    double watchedTravel_ = 0.0;
};

} // namespace platform
