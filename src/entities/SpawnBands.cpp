#include "entities/SpawnBands.h"

#include <algorithm>

namespace Game {
namespace {

constexpr float kHealerWidth = 0.05f;
// The position band closes the first unit of the draw.
constexpr float kPositionWidth = 0.95f;
// Spikes, black holes and missiles only appear once the player has got going.
constexpr float kDangerStart = 50.0f;
constexpr float kSuperSpikeStart = 400.0f;
constexpr float kSuperDuperSpikeStart = 1000.0f;

} // namespace

SpawnBands SpawnBands::at(float t, float g, bool gravity) {
    SpawnBands bands;
    const bool dangerous = t >= kDangerStart;
    bands.widths_ = {
        kHealerWidth,
        kPositionWidth,
        dangerous ? std::min(t / 2000.0f, 1.0f) : 0.0f,
        t / 4000.0f * 0.4f,
        g * (t / 5000.0f * 0.1f + 0.01f),
        dangerous ? t / 10000.0f * 0.005f + 0.005f : 0.0f,
        g * (t / 5000.0f * 0.05f + 0.001f),
        t >= kSuperSpikeStart ? std::min(t / 3000.0f * 0.35f, 2.0f) : 0.0f,
        dangerous ? t / 5000.0f * 0.1f + 0.009f : 0.0f,
        t >= kSuperDuperSpikeStart ? t / 3000.0f * 0.3f : 0.0f,
        gravity ? t / 5000.0f * 0.1f + 0.01f : 0.0f,
        std::min(t / 4000.0f * 0.4f, 1.0f),
        t / 3000.0f * 0.2f,
    };
    return bands;
}

float SpawnBands::total() const {
    float sum = 0.0f;
    for (float w : widths_) {
        sum += w;
    }
    return sum;
}

SpawnKind SpawnBands::pick(float r) const {
    // The healer's band is compared in double precision against its exact width.
    if (static_cast<double>(r) < 0.05) {
        return SpawnKind::Healer;
    }
    float upper = widths_[0];
    for (std::size_t i = 1; i < kBandCount; ++i) {
        upper += widths_[i];
        if (upper > r) {
            return static_cast<SpawnKind>(i);
        }
    }
    return SpawnKind::Normal;
}

} // namespace Game
