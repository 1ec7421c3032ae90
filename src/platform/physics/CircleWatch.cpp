#include "platform/physics/CircleWatch.h"

#include "platform/physics/Box2DConvert.h"
#include "platform/physics/CircleOverlap.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace platform {
namespace {

// A quarter of the radius wider: with the lead below, a rocket's reach is queried again about
// every fourteenth step.
constexpr float kMarginPerRadius = 0.25f;
constexpr float kLeastMargin = 0.5f;
// The query looks ahead by this many of the last moves, and by at most this share of the margin:
// the circle first closes on the point queried, then leaves it.
constexpr float kLeadMoves = 6.0f;
constexpr float kMostLeadPerMargin = 0.8f;

} // namespace

CircleWatch::CircleWatch(PhysicsWorld& world, float radius, std::uint32_t layerMask)
    : world_(world), radius_(radius), margin_(std::max(kLeastMargin, radius * kMarginPerRadius)),
      layerMask_(layerMask) {
    world_.watchLayers(layerMask);
}

const std::vector<Collider*>& CircleWatch::arrivals(Vec2 centre) {
    if (!queryStillHolds(centre)) {
        query(centre);
    }
    lastCentre_ = centre;
    b2CircleShape circle;
    circle.m_p = toB2(centre);
    circle.m_radius = radius_;
    arrivals_.clear();
    for (Candidate& c : candidates_) {
        const bool inside =
            c.body != nullptr ? roundOverlapsCircle(c.body->GetTransform(), toB2(c.centre), c.radius, circle)
                              : overlaps(*c.collider, circle);
        if (inside && !c.inside) {
            arrivals_.push_back(c.collider);
        }
        c.inside = inside;
    }
    return arrivals_;
}

// Nothing outside the wider circle at the query can reach the circle while the circle's travel
// and the farthest travel of any watched collider add up to less than the margin.
bool CircleWatch::queryStillHolds(Vec2 centre) const {
    if (!queried_ || world_.watchedChanges_ != changesAtQuery_) {
        return false;
    }
    const double travel = world_.watchedTravel_ - travelAtQuery_;
    return travel + static_cast<double>(distance(centre, queriedAt_)) < static_cast<double>(margin_);
}

void CircleWatch::query(Vec2 centre) {
    const Vec2 at = queried_ ? centre + lead(centre - lastCentre_) : centre;
    world_.overlapCircleAll(at, radius_ + margin_, layerMask_, found_);
    // Whether each was inside at the last call carries over; one the last query did not find
    // cannot have been.
    std::swap(previous_, candidates_);
    std::sort(previous_.begin(), previous_.end(),
              [](const Candidate& a, const Candidate& b) { return a.id < b.id; });
    candidates_.clear();
    for (Collider* c : found_) {
        const auto was = std::lower_bound(previous_.begin(), previous_.end(), c->id_,
                                          [](const Candidate& a, std::uint64_t id) { return a.id < id; });
        const bool inside = was != previous_.end() && was->id == c->id_ && was->inside;
        Candidate& added = candidates_.emplace_back();
        added.collider = c;
        added.id = c->id_;
        added.inside = inside;
        const b2Shape* shape = c->fixtures_.size() == 1 ? c->fixtures_.front()->GetShape() : nullptr;
        if (shape != nullptr && shape->GetType() == b2Shape::e_circle) {
            added.body = c->fixtures_.front()->GetBody();
            added.centre = fromB2(static_cast<const b2CircleShape*>(shape)->m_p);
            added.radius = shape->m_radius;
        }
    }
    queried_ = true;
    queriedAt_ = at;
    changesAtQuery_ = world_.watchedChanges_;
    travelAtQuery_ = world_.watchedTravel_;
}

// Any point less than the margin away serves: the circle lies inside the wider one queried there.
Vec2 CircleWatch::lead(Vec2 lastMove) const {
    const Vec2 ahead = lastMove * kLeadMoves;
    const float most = margin_ * kMostLeadPerMargin;
    const float length = ahead.length();
    return length > most ? ahead * (most / length) : ahead;
}

bool CircleWatch::overlaps(const Collider& collider, const b2CircleShape& circle) {
    for (const b2Fixture* f : collider.fixtures_) {
        if (fixtureOverlapsCircle(*f, circle)) {
            return true;
        }
    }
    return false;
}

} // namespace platform
