/*
 * Keeps the outline as local points and copies it into a Shape on request.
 */
#include "platform/physics/PolygonCollider.h"

namespace platform {

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    refreshShape();
}

Collider::Shape PolygonCollider::shape() const {
    Shape s;
    s.points = points_;
    return s;
}

} // namespace platform
