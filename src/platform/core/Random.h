#pragma once
// Seeded random numbers: one generator per engine so a run under --seed replays exactly.

#include "platform/core/Vec2.h"

#include <cstdint>
#include <random>

namespace platform {

class Random {
public:
    /// A generator started from the given seed.
    explicit Random(std::uint64_t seed = 1);

    /// Restarts the sequence from a seed.
    void reseed(std::uint64_t seed);
    /// An integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int range(int minInclusive, int maxExclusive);
    /// A real in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    /// A real in [0, 1].
    float value();
    /// A point drawn uniformly inside the unit sphere.
    Vec3 insideUnitSphere();

private:
    std::uint64_t next();
    std::uint64_t state_ = 0;
};

} // namespace platform
