/*
 * Holds a line's points in world units and keeps the component in the world's draw list while it
 * is enabled.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

namespace platform {

void LineRenderer::setPositionCount(int count) {
    // A negative count empties the line; otherwise the points below the new count are kept.
    points_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::setPosition(int index, Vec2 world) {
    if (index >= 0 && index < positionCount()) {
        points_[static_cast<std::size_t>(index)] = world;
    }
}

void LineRenderer::setPositions(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
}

void LineRenderer::onEnable() {
    registration_.attach(engine(), DrawLayer::World, DrawKind::Line, this);
}

void LineRenderer::onDisable() {
    registration_.detach();
}

} // namespace platform
