/*
 * Lays the kinds' bands end to end for one fixed set of inputs, so that width, total and pick
 * agree with each other.
 */
#include "entities/SpawnBands.h"

namespace Game {

SpawnBands SpawnBands::at(float t, float g, bool gravity) {
    SpawnBands bands;
    bands.inputs_ = {t, g, gravity};
    return bands;
}

float SpawnBands::width(std::string_view kind) const {
    const Entities::EnemyKind* found = Entities::findEnemyKind(kind);
    return found != nullptr ? found->band.width(inputs_) : 0.0f;
}

float SpawnBands::total() const {
    float sum = 0.0f;
    for (const Entities::EnemyKind& kind : Entities::enemyKinds()) {
        sum += kind.band.width(inputs_);
    }
    return sum;
}

const Entities::EnemyKind* SpawnBands::pick(float r) const {
    float upper = 0.0f;
    for (const Entities::EnemyKind& kind : Entities::enemyKinds()) {
        upper += kind.band.width(inputs_);
        // Strictly above, so a band of zero width is never picked: with widths 5, 0 and 3, r = 5
        // gives the third kind.
        if (upper > r) {
            return &kind;
        }
    }
    return nullptr;
}

} // namespace Game
