/*
 * Builds the XP table once, on the first lookup, and serves sizes, thresholds and panel levels
 * from it; the money formula is worked out afresh on each call. Slot 0 stays zero, so level k sits
 * at index k.
 */
#include "progression/LevelCurve.h"

#include <array>
#include <cmath>

namespace {

struct Curve {
    std::array<int, LevelCurve::kSteps + 1> size{};
    std::array<float, LevelCurve::kSteps + 1> threshold{};
};

const Curve& curve() {
    static const Curve table = [] {
        Curve c;
        float sum = 0.0f;
        for (int k = 1; k <= LevelCurve::kSteps; ++k) {
            const float fk = static_cast<float>(k);
            // For k = 7 this is floor(2 × 300 + 7) = 607; for k = 1 it is 332, so PanelLevel(332)
            // is 1 and PanelLevel(333) is 2.
            const float size = std::floor(std::pow(2.0f, fk / 7.0f) * 300.0f + fk);
            c.size[static_cast<std::size_t>(k)] = static_cast<int>(size);
            sum += size;
            c.threshold[static_cast<std::size_t>(k)] = sum;
        }
        return c;
    }();
    return table;
}

} // namespace

int LevelCurve::XpForLevel(int k) {
    return k >= 1 && k <= kSteps ? curve().size[static_cast<std::size_t>(k)] : 0;
}

float LevelCurve::Threshold(int k) {
    if (k < 1) {
        return 0.0f;
    }
    return curve().threshold[static_cast<std::size_t>(k > kSteps ? kSteps : k)];
}

int LevelCurve::PanelLevel(float xp) {
    for (int k = 1; k <= kSteps; ++k) {
        if (xp <= curve().threshold[static_cast<std::size_t>(k)]) {
            return k;
        }
    }
    return kMaxLevel;
}

int LevelCurve::MoneyForLevel(int j) {
    // Level 1 pays 131 (1.11 + 100 + 30, truncated).
    const float fj = static_cast<float>(j);
    const float money = std::pow(1.11f, fj) + 100.0f * fj + 30.0f * fj * fj;
    return static_cast<int>(money);
}
