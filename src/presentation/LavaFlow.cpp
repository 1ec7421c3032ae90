#include "presentation/LavaFlow.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

#include <cmath>

float LavaFlow::SwellAt(double time) const {
    // Two waves out of step, so the heat breathes unevenly instead of ticking.
    const double t = time * static_cast<double>(swellRate) * 6.283185307;
    const double wave = 0.7 * std::sin(t) + 0.3 * std::sin(2.3 * t + 1.1);
    return 1.0f + swell * static_cast<float>(wave);
}

void LavaFlow::onStart() {
    onUpdate();
}

void LavaFlow::onUpdate() {
    const double time = engine().time().time;
    if (pattern != nullptr) {
        const platform::Vec2 tile = pattern->tile();
        // Wrapped to within a tile, so the offset stays small however long the game runs.
        const auto wrap = [time](float speed, float span) {
            return span > 0.0f ? static_cast<float>(std::fmod(time * static_cast<double>(speed), span))
                               : 0.0f;
        };
        pattern->setTileOffset({wrap(flow.x, tile.x), wrap(flow.y, tile.y)});
    }
    if (heat != nullptr) {
        const float k = SwellAt(time);
        // The reach swells along its direction only; the edge at the lava stays where it is.
        const platform::Vec2 size{heatReach.x != 0.0f ? heatSize.x * k : heatSize.x,
                                  heatReach.y != 0.0f ? heatSize.y * k : heatSize.y};
        heat->setSize(size);
        heat->gameObject().setLocalPosition(
            {heatEdge.x + heatReach.x * size.x * 0.5f, heatEdge.y + heatReach.y * size.y * 0.5f});
    }
}
