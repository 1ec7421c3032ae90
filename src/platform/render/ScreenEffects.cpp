/*
 * Works out the numbers behind the fringe, the glow and the vignette, keeping no state between
 * calls. For small sprites the renderer asks glowWeight and fringeOffset how strong the glow is
 * and where the ghosts go. For the vignette, edgeShadeAlpha makes a fall-off profile that either
 * fills the strip textures or, as the top strip's profile, goes to darkenBorder, which changes the
 * caller's pixels directly.
 */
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
    // Both distances are divisors below: the first is zero for an empty screen, the second at the
    // exact centre.
    if (cornerDistance <= 0.0f || distance <= 0.0f) {
        return {};
    }
    const float r = std::min(distance / cornerDistance, 1.0f);
    const float k = std::max(0.0f, (r - kFringeSharpRadius) / (1.0f - kFringeSharpRadius));
    // On 1280x720 at intensity 1, the middle of the right edge has r = 640 / 734.3 = 0.87, so k is
    // about 0.77 and the ghost moves about 11.8 pixels.
    const float length = intensity * kFringeSpread * std::min(screen.x, screen.y) * k * k;
    return {fromCentre.x / distance * length, fromCentre.y / distance * length};
}

float glowWeight(Color color) {
    constexpr float kThreshold = 0.35f;
    const float luminance = 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b;
    // Pure green has luminance 0.7152 and weighs 0.3652 / 0.65, about 0.56; pure red, at 0.2126,
    // is clamped to 0.
    return std::clamp((luminance - kThreshold) / (1.0f - kThreshold), 0.0f, 1.0f);
}

std::vector<std::uint8_t> edgeShadeAlpha(int depth, ScreenEdge edge, float strength) {
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(std::max(depth, 1)));
    const int steps = static_cast<int>(alpha.size());
    const bool fromFar = edge == ScreenEdge::Bottom || edge == ScreenEdge::Right;
    for (int inward = 0; inward < steps; ++inward) {
        const float t = (static_cast<float>(inward) + 0.5f) / static_cast<float>(steps);
        // Depth 4 at strength 1 samples t at 0.125, 0.375, 0.625 and 0.875, giving 195, 100, 36, 4
        // for the top and the reverse for the bottom.
        const float shade = (1.0f - t) * (1.0f - t) * std::clamp(strength, 0.0f, 1.0f);
        alpha[static_cast<std::size_t>(fromFar ? steps - 1 - inward : inward)] =
            static_cast<std::uint8_t>(std::lround(shade * 255.0f));
    }
    return alpha;
}

namespace {

// Scales a pixel's three colour bytes by keep / 256, two bytes at a time in one multiply.
std::uint32_t scaled(std::uint32_t pixel, std::uint32_t keep) {
    // With keep at most 256, blue's product stays below bit 16 and red's below bit 32, so neither
    // spills into the other.
    const std::uint32_t redBlue = ((pixel & 0xff00ffU) * keep >> 8) & 0xff00ffU;
    const std::uint32_t green = ((pixel & 0x00ff00U) * keep >> 8) & 0x00ff00U;
    return (pixel & 0xff000000U) | redBlue | green;
}

} // namespace

void darkenBorder(std::uint32_t* pixels, int pitchPixels, int width, int height,
                  std::span<const std::uint8_t> edgeAlpha) {
    const int depth = static_cast<int>(edgeAlpha.size());
    // What each distance from an edge keeps of a pixel, out of 256.
    std::vector<std::uint32_t> keep(edgeAlpha.size());
    for (std::size_t i = 0; i < keep.size(); ++i) {
        // Alpha 0 keeps 256, which leaves a pixel unchanged, and alpha 255 keeps 0.
        keep[i] = 256U - (static_cast<std::uint32_t>(edgeAlpha[i]) * 256U + 127U) / 255U;
    }
    // What each column keeps for its distance from the nearer side (all of it between the strips),
    // so that a row is one plain loop the compiler runs several pixels at a time.
    std::vector<std::uint32_t> columnKeep(static_cast<std::size_t>(std::max(width, 0)), 256U);
    for (int x = 0; x < width; ++x) {
        const int distance = std::min(x, width - 1 - x);
        if (distance < depth) {
            columnKeep[static_cast<std::size_t>(x)] = keep[static_cast<std::size_t>(distance)];
        }
    }
    const std::uint32_t* columns = columnKeep.data();
    const int side = std::min(depth, width);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitchPixels;
        const int rowEdge = std::min(y, height - 1 - y);
        if (rowEdge < depth) {
            const std::uint32_t rowKeep = keep[static_cast<std::size_t>(rowEdge)];
            // Where the side strips overlap, far stops at side so that no pixel is scaled twice:
            // width 10 and depth 8 give columns 0 to 7, then 8 and 9.
            const int far = std::max(side, width - side);
            for (int x = 0; x < side; ++x) {
                row[x] = scaled(row[x], rowKeep * columns[x] >> 8);
            }
            for (int x = side; x < far; ++x) {
                row[x] = scaled(row[x], rowKeep);
            }
            for (int x = far; x < width; ++x) {
                row[x] = scaled(row[x], rowKeep * columns[x] >> 8);
            }
            continue;
        }
        // Between the top and bottom strips only the side strips darken.
        for (int x = 0; x < side; ++x) {
            row[x] = scaled(row[x], columns[x]);
        }
        for (int x = std::max(side, width - side); x < width; ++x) {
            row[x] = scaled(row[x], columns[x]);
        }
    }
}

} // namespace platform
