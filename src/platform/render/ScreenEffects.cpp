#include "platform/render/ScreenEffects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

Vec2 fringeOffset(Vec2 point, Vec2 screen, float intensity) {
    const Vec2 half{screen.x * 0.5f, screen.y * 0.5f};
    const Vec2 fromCentre{point.x - half.x, point.y - half.y};
    const float cornerDistance = std::hypot(half.x, half.y);
    const float distance = std::hypot(fromCentre.x, fromCentre.y);
    if (cornerDistance <= 0.0f || distance <= 0.0f) {
        return {};
    }
    const float r = std::min(distance / cornerDistance, 1.0f);
    const float k = std::max(0.0f, (r - kFringeSharpRadius) / (1.0f - kFringeSharpRadius));
    const float length = intensity * kFringeSpread * std::min(screen.x, screen.y) * k * k;
    return {fromCentre.x / distance * length, fromCentre.y / distance * length};
}

float glowWeight(Color color) {
    constexpr float kThreshold = 0.35f;
    const float luminance = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    return std::clamp((luminance - kThreshold) / (1.0f - kThreshold), 0.0f, 1.0f);
}

std::vector<std::uint8_t> edgeShadeAlpha(int depth, ScreenEdge edge, float strength) {
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(std::max(depth, 1)));
    const int steps = static_cast<int>(alpha.size());
    const bool fromFar = edge == ScreenEdge::Bottom || edge == ScreenEdge::Right;
    for (int inward = 0; inward < steps; ++inward) {
        const float t = (static_cast<float>(inward) + 0.5f) / static_cast<float>(steps);
        const float shade = (1.0f - t) * (1.0f - t) * std::clamp(strength, 0.0f, 1.0f);
        alpha[static_cast<std::size_t>(fromFar ? steps - 1 - inward : inward)] =
            static_cast<std::uint8_t>(std::lround(shade * 255.0f));
    }
    return alpha;
}

} // namespace platform
