/*
 * Gives the box's corners, half the size each way from the origin.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

Collider::Shape BoxCollider::shape() const {
    const Vec2 h = size_ * 0.5f;
    Shape s;
    s.points = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    return s;
}

} // namespace platform
