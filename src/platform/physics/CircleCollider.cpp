/*
 * Describes the circle by its radius, leaving the centre at its default.
 */
#include "platform/physics/CircleCollider.h"

namespace platform {

Collider::Shape CircleCollider::shape() const {
    Shape s;
    s.circle = true;
    s.radius = radius_;
    return s;
}

} // namespace platform
