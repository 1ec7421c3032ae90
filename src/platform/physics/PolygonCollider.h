#pragma once
// A convex polygon collider through points in the object's local space (about the offset). Up to
// eight points form one shape; a longer outline is split into a fan of triangles from its first
// point, which is exact for convex outlines.

#include "platform/physics/Collider.h"

#include <vector>

namespace platform {

class PolygonCollider : public Collider {
public:
    /// A polygon through the given points, in order around the outline.
    explicit PolygonCollider(std::vector<Vec2> points = {}) : points_(std::move(points)) {}
    const std::vector<Vec2>& points() const { return points_; }

protected:
    Shape shape() const override;

private:
    std::vector<Vec2> points_;
};

} // namespace platform
