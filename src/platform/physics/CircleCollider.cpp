/*
 * Describes the circle by its radius alone and refreshes the shape when that changes.
 */
#include "platform/physics/CircleCollider.h"

namespace platform {

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    refreshShape();
}

Collider::Shape CircleCollider::shape() const {
    Shape s;
    s.circle = true;
    s.radius = radius_;
    return s;
}

} // namespace platform
