#pragma once
// Whether a Box2D fixture overlaps a circle in world space: shared by the overlap queries and the
// circle watches, so that both agree on every edge case.

#include <box2d/box2d.h>

namespace platform {

/// Whether a shape that is no circle overlaps the circle (the general, slower test).
inline bool shapeOverlapsCircle(const b2Shape& shape, const b2Transform& pose, const b2CircleShape& circle) {
    b2Transform identity;
    identity.SetIdentity();
    for (int32 child = 0; child < shape.GetChildCount(); ++child) {
        if (b2TestOverlap(&circle, 0, &shape, child, identity, pose)) {
            return true;
        }
    }
    return false;
}

/// Whether a circle of the given centre (on a body at pose) and radius overlaps the circle: two circles
/// need no general distance test.
inline bool roundOverlapsCircle(const b2Transform& pose, b2Vec2 centre, float radius,
                                const b2CircleShape& circle) {
    const b2Vec2 d = b2Mul(pose, centre) - circle.m_p;
    const float reach = radius + circle.m_radius;
    return b2Dot(d, d) < reach * reach;
}

inline bool fixtureOverlapsCircle(const b2Fixture& fixture, const b2CircleShape& circle) {
    const b2Shape* shape = fixture.GetShape();
    const b2Transform& pose = fixture.GetBody()->GetTransform();
    // Circles are most of what is asked about.
    if (shape->GetType() != b2Shape::e_circle) {
        return shapeOverlapsCircle(*shape, pose, circle);
    }
    return roundOverlapsCircle(pose, static_cast<const b2CircleShape*>(shape)->m_p, shape->m_radius, circle);
}

} // namespace platform
