/*
 * Describes a polygon collider by copying its stored local outline.
 */
#include "platform/physics/PolygonCollider.h"

namespace platform {

Collider::Shape PolygonCollider::shape() const {
    Shape s;
    // circle stays false, so the points are what counts.
    s.points = points_;
    return s;
}

} // namespace platform
