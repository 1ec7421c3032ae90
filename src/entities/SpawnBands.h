#pragma once
// The spawner's probability bands: which kind a uniform draw picks at a travelled distance. The start
// of a run meets almost only normal enemies; the dangerous kinds widen their bands as a run goes on.

#include <array>
#include <cstddef>

namespace Game {

/// The bands in the order they are laid end to end; Normal only comes from a draw at the very top.
enum class SpawnKind {
    Healer,
    /// Normal enemies, or spikes over the spike stretches (decided by position, not by the draw).
    Position,
    Spike,
    Direction,
    Golden,
    BlackHole,
    Cash,
    SuperSpike,
    Missile,
    SuperDuperSpike,
    Gravity,
    DeterminedDirection,
    Succ,
    Normal
};

class SpawnBands {
public:
    static constexpr std::size_t kBandCount = 13;

    /// The bands at travelled distance t, gold factor g (1 or 3), with or without the gravity band.
    static SpawnBands at(float t, float g, bool gravity);

    /// Width of each band, in order (Healer first, Succ last).
    const std::array<float, kBandCount>& widths() const { return widths_; }
    /// Sum of all widths in single precision in band order: draws are made in [0, total()].
    float total() const;
    /// The first band whose upper end lies strictly above r; Normal when none does.
    SpawnKind pick(float r) const;

private:
    std::array<float, kBandCount> widths_{};
};

} // namespace Game
