#pragma once
// How a rigid body moves: not at all, only where game code or its velocity puts it, or under forces.

namespace platform {

enum class BodyType { Static, Kinematic, Dynamic };

} // namespace platform
