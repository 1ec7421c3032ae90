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

inline bool fixtureOverlapsCircle(const b2Fixture& fixture, const b2CircleShape& circle) {
    const b2Shape* shape = fixture.GetShape();
    const b2Transform& pose = fixture.GetBody()->GetTransform();
    // Circles are most of what is asked about; two circles need no general distance test.
    if (shape->GetType() != b2Shape::e_circle) {
        return shapeOverlapsCircle(*shape, pose, circle);
    }
    const auto* other = static_cast<const b2CircleShape*>(shape);
    const b2Vec2 d = b2Mul(pose, other->m_p) - circle.m_p;
    const float reach = other->m_radius + circle.m_radius;
    return b2Dot(d, d) < reach * reach;
}

} // namespace platform
