#pragma once
// A circle collider: a radius about the offset, scaled by the larger of the object's scale axes.

#include "platform/physics/Collider.h"

namespace platform {

class CircleCollider : public Collider {
public:
    /// A circle of the given radius (world units at scale 1).
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }

protected:
    Shape shape() const override;

private:
    float radius_;
};

} // namespace platform
