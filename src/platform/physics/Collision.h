#pragma once
// What a contact hook is told about one solid contact, seen from the object receiving the hook.

#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

#include <array>

namespace platform {

class Collider;
class GameObject;

struct Collision {
    /// The object carrying the other collider's body: the collider's own object, or the ancestor
    /// with the rigid body it is part of. Null only in an exit hook when it has been swept since.
    GameObject* other = nullptr;
    /// Weak handle of that object (still set when the object is gone).
    ObjectHandle otherHandle;
    /// Collision layer that object had when the contact was recorded.
    int otherLayer = 0;
    /// The other collider; null when its object has been swept since.
    Collider* otherCollider = nullptr;
    /// The collider of the receiving object (or of its child, for a body made of several objects).
    Collider* thisCollider = nullptr;
    /// Unit normal pointing from the other collider towards this one (zero in exit hooks).
    Vec2 normal;
    /// World points of the contact manifold; pointCount of them are valid (none in exit hooks).
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    /// The other body's velocity minus this body's, in world units per second, when recorded.
    Vec2 relativeVelocity;
};

} // namespace platform
