#pragma once
// The spawner's probability bands: which kind a uniform draw picks at a travelled distance. Each
// enemy kind has one band, given with the kind (EnemyKinds), and the bands lie end to end in the
// table's order. The start of a run meets almost only normal enemies; the dangerous kinds widen
// their bands as a run goes on.

#include "entities/EnemyKinds.h"

#include <string_view>

namespace Game {

class SpawnBands {
public:
    /// The bands at travelled distance t, gold factor g (1 or 3), with or without the gravity band.
    static SpawnBands at(float t, float g, bool gravity);

    /// Width of the band of the kind with this template name; 0 for a name that is no kind.
    float width(std::string_view kind) const;
    /// Sum of all widths in single precision in band order: draws are made in [0, total()].
    float total() const;
    /// The kind of the first band whose upper end lies strictly above r; none when no band's does
    /// (a draw at the very top, which the spawner turns into a normal enemy).
    const Entities::EnemyKind* pick(float r) const;

private:
    Entities::BandInputs inputs_;
};

} // namespace Game
