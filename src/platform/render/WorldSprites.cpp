#include "platform/render/WorldSprites.h"

#include "platform/core/Vec2.h"
#include "platform/render/Smoothstep.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

float fraction(float x) {
    return x - std::floor(x);
}

// A soft round speck at (u, v) in the tile's [0, 1] square, wrapping across the left and right sides.
float speck(float u, float v, float cu, float cv, float radius) {
    const float du = std::min(std::abs(u - cu), 1.0f - std::abs(u - cu));
    const float dv = v - cv;
    return 1.0f - smoothstep(radius * 0.4f, radius, std::hypot(du, dv * 0.6f));
}

// Faint slanted strata and a few pebbles, strongest just under the top edge and gone by the bottom,
// so the band fades into the ground below it.
float groundAlpha(float u, float v) {
    const float stripe = fraction(2.0f * u + 0.7f * v);
    const float strata = smoothstep(0.0f, 0.08f, stripe) * (1.0f - smoothstep(0.14f, 0.24f, stripe));
    const float pebbles = std::max({speck(u, v, 0.18f, 0.3f, 0.07f), speck(u, v, 0.61f, 0.18f, 0.05f),
                                    speck(u, v, 0.83f, 0.55f, 0.06f), speck(u, v, 0.4f, 0.7f, 0.05f)});
    const float depth = std::pow(1.0f - v, 1.5f);
    return 0.09f * depth * std::max(0.55f * strata, pebbles);
}

// Slow, rounded swirls of brighter melt; periodic in both directions so it can flow either way.
float lavaAlpha(float u, float v) {
    const float a = std::sin(kTwoPi * (2.0f * u) + 1.6f * std::sin(kTwoPi * v));
    const float b = std::sin(kTwoPi * (2.0f * v) + 1.3f * std::sin(kTwoPi * u) + 0.7f);
    const float swirl = 0.5f * (a * b + 1.0f);
    return 0.6f * smoothstep(0.4f, 1.0f, swirl);
}

} // namespace

float worldSurfaceAlpha(SpriteId id, float x, float y) {
    const float u = (x + 1.0f) * 0.5f;
    const float v = (1.0f - y) * 0.5f;
    switch (id) {
    case SpriteId::GroundTile:
        return groundAlpha(u, v);
    case SpriteId::LavaTile:
        return lavaAlpha(u, v);
    case SpriteId::HeatUp:
        // Strongest at the bottom (the lava's surface), gone at the top.
        return 0.5f * v * v;
    case SpriteId::HeatSide:
        // Strongest at the left (the wall's face), gone at the right.
        return 0.5f * (1.0f - u) * (1.0f - u);
    default:
        return 0.0f;
    }
}

std::optional<std::array<std::uint8_t, 3>> worldSurfaceColor(SpriteId id) {
    switch (id) {
    case SpriteId::LavaTile:
        return std::array<std::uint8_t, 3>{255, 214, 110};
    case SpriteId::HeatUp:
    case SpriteId::HeatSide:
        return std::array<std::uint8_t, 3>{255, 110, 40};
    default:
        return std::nullopt;
    }
}

} // namespace platform
