#pragma once
// An axis-aligned (in the object's frame) box collider of a given full size about the offset.

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider : public Collider {
public:
    /// A box of the given full width and height (world units at scale 1).
    explicit BoxCollider(Vec2 size = {1.0f, 1.0f}) : size_(size) {}
    Vec2 size() const { return size_; }

protected:
    Shape shape() const override;

private:
    Vec2 size_;
};

} // namespace platform
