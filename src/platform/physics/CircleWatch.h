#pragma once
// Tells, step by step, which colliders on some layers come into a circle that moves about: the
// arrivals a trigger area of that size would report, without a trigger's cost. A large trigger on a
// moving body has Box2D rebuild its pairs with everything around it, and a fresh overlap query at
// every step walks the whole neighbourhood again.
//
// The watch queries a wider circle now and then and in between tests only what that query found.
// It queries again once the circle and the watched colliders may together have moved far enough to
// bring in one the last query could not have seen, and whenever a collider on the watched layers is
// added, removed, reshaped, switched off or put somewhere by hand. So it reports exactly what an
// overlap query at every call would. A circle on the move (a rocket flying at its target) is queried
// a little ahead of where it is, along its last move, so that one query lasts it longer.

#include "platform/core/Vec2.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2CircleShape;

namespace platform {

class Collider;
class PhysicsWorld;

class CircleWatch {
public:
    /// Watches colliders on a layer in layerMask within radius of the centre given at each call.
    CircleWatch(PhysicsWorld& world, float radius, std::uint32_t layerMask);

    float radius() const { return radius_; }

    /// The colliders overlapping the circle at centre now that did not at the last call, in the
    /// order an overlap query finds them (at the first call, all of them). Valid until the next call.
    const std::vector<Collider*>& arrivals(Vec2 centre);

private:
    struct Candidate {
        Collider* collider = nullptr;
        /// The collider's id, which is never reused: it matches candidates of two queries safely.
        std::uint64_t id = 0;
        bool inside = false;
        /// For a collider that is one circle (most are): its body, and its centre on the body and
        /// radius, so that it is tested without Box2D's shape calls. Nothing reshapes it while the
        /// query holds.
        const b2Body* body = nullptr;
        Vec2 centre;
        float radius = 0.0f;
    };

    bool queryStillHolds(Vec2 centre) const;
    void query(Vec2 centre);
    /// How far ahead of the circle to query, given its last move.
    Vec2 lead(Vec2 lastMove) const;
    static bool overlaps(const Collider& collider, const b2CircleShape& circle);

    PhysicsWorld& world_;
    float radius_;
    /// How much wider than the circle the query looks.
    float margin_;
    std::uint32_t layerMask_;
    std::vector<Candidate> candidates_;
    bool queried_ = false;
    Vec2 queriedAt_;
    /// The centre given at the last call.
    Vec2 lastCentre_;
    std::uint64_t changesAtQuery_ = 0;
    double travelAtQuery_ = 0.0;
    /// Storage kept from call to call.
    std::vector<Candidate> previous_;
    std::vector<Collider*> found_;
    std::vector<Collider*> arrivals_;
};

} // namespace platform
