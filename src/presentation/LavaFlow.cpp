/*
 * Works out a lava pattern's drift and the swelling of the heat beside it as functions of time,
 * and applies them when `Show` is called. It also keeps its centre up to date whenever its
 * transform changes, and takes itself off `flows_` when destroyed.
 */
#include "presentation/LavaFlow.h"

#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/LavaFlows.h"

#include <algorithm>
#include <cmath>

// The weights 0.7 and 0.3 add up to 1, so the result stays within -1 and 1; `Reach` relies on
// that.
double LavaFlow::Wave(double time, float rate) {
    const double t = time * static_cast<double>(rate) * 6.283185307;
    return 0.7 * std::sin(t) + 0.3 * std::sin(2.3 * t + 1.1);
}

// Wrapped in double before narrowing, so a long running time costs no smoothness. Time 10 at speed
// 0.5 with a tile of 2 gives 5, wrapped to 1.
float LavaFlow::Drift(double time, float speed, float tile) {
    return tile > 0.0f ? static_cast<float>(std::fmod(time * static_cast<double>(speed), tile)) : 0.0f;
}

void LavaFlow::Show(platform::Vec2 tileOffset, double wave) {
    if (pattern != nullptr) {
        pattern->setTileOffset(tileOffset);
    }
    if (heat != nullptr) {
        const float k = 1.0f + swell * static_cast<float>(wave);
        // The reach swells along its direction only; the edge at the lava stays where it is.
        const platform::Vec2 size{heatReach.x != 0.0f ? heatSize.x * k : heatSize.x,
                                  heatReach.y != 0.0f ? heatSize.y * k : heatSize.y};
        heat->setSize(size);
        // The centre moves by half the size: with an edge at 5, a reach of 1 and a size grown from
        // 2 to 2.2, it goes from 6 to 6.1 and the near side stays at 5.
        heat->gameObject().setLocalPosition(
            {heatEdge.x + heatReach.x * size.x * 0.5f, heatEdge.y + heatReach.y * size.y * 0.5f});
    }
}

platform::Vec2 LavaFlow::Reach() const {
    // The lava itself, and past it the heat at its fullest, whichever way it reaches.
    const platform::Vec2 lava = pattern != nullptr ? pattern->size() * 0.5f : platform::Vec2{};
    const platform::Vec2 edge{std::abs(heatEdge.x), std::abs(heatEdge.y)};
    const platform::Vec2 fullest = heatSize * (1.0f + std::abs(swell));
    return {std::max(lava.x, edge.x + fullest.x), std::max(lava.y, edge.y + fullest.y)};
}

void LavaFlow::onCreate() {
    centre_ = gameObject().position();
}

void LavaFlow::onTransformChanged() {
    centre_ = gameObject().position();
}

void LavaFlow::onDestroy() {
    if (flows_ != nullptr) {
        flows_->Remove(*this);
    }
}
