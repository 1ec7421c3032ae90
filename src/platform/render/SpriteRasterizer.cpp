#include "platform/render/SpriteRasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

namespace platform {

namespace {

constexpr float kPi = 3.14159265f;
// Samples per pixel side for shapes with hard edges: 4x4 gives smooth edges at any tint.
constexpr int kSubsamples = 4;

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Even-odd rule; the shapes here are simple polygons.
bool insidePolygon(std::span<const Point> polygon, float x, float y) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

template <std::size_t N> std::array<Point, N> regularPolygon(float radius, float yOffset) {
    std::array<Point, N> points{};
    for (std::size_t i = 0; i < N; ++i) {
        const float angle = kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(N);
        points[i] = {radius * std::cos(angle), radius * std::sin(angle) + yOffset};
    }
    return points;
}

bool insideEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// Distance field of a box with rounded corners, negative inside.
float roundedBoxDistance(float x, float y, float half, float radius) {
    const float qx = std::abs(x) - (half - radius);
    const float qy = std::abs(y) - (half - radius);
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

bool insideEyes(float x, float y) {
    return insideEllipse(x, y, -0.32f, 0.22f, 0.13f, 0.2f) || insideEllipse(x, y, 0.32f, 0.22f, 0.13f, 0.2f);
}

bool insideSmile(float x, float y) {
    const float r = std::hypot(x, y - 0.05f);
    return y < -0.02f && r > 0.42f && r < 0.56f;
}

// A line segment of some thickness.
bool insideStroke(float x, float y, Point a, Point b, float halfWidth) {
    const float abx = b.x - a.x;
    const float aby = b.y - a.y;
    const float t = std::clamp(((x - a.x) * abx + (y - a.y) * aby) / (abx * abx + aby * aby), 0.0f, 1.0f);
    return std::hypot(x - (a.x + abx * t), y - (a.y + aby * t)) <= halfWidth;
}

using Coverage = std::function<float(float, float)>;

// Coverage of a hard-edged shape, averaged over a grid of samples within the pixel.
Coverage supersampled(std::function<bool(float, float)> inside) {
    return [inside = std::move(inside)](float x, float y) {
        const float step = 2.0f / static_cast<float>(kSpritePixels * kSubsamples);
        int hits = 0;
        for (int sy = 0; sy < kSubsamples; ++sy) {
            for (int sx = 0; sx < kSubsamples; ++sx) {
                const float px = x + (static_cast<float>(sx) + 0.5f) * step;
                const float py = y - (static_cast<float>(sy) + 0.5f) * step;
                hits += inside(px, py) ? 1 : 0;
            }
        }
        return static_cast<float>(hits) / static_cast<float>(kSubsamples * kSubsamples);
    };
}

Coverage coverageOf(SpriteId id) {
    switch (id) {
    case SpriteId::None:
    case SpriteId::Block:
        return [](float, float) { return 1.0f; };
    case SpriteId::Circle:
        return supersampled([](float x, float y) { return x * x + y * y <= 0.96f * 0.96f; });
    case SpriteId::Square:
        return supersampled([](float x, float y) { return roundedBoxDistance(x, y, 0.94f, 0.16f) <= 0.0f; });
    case SpriteId::Triangle: {
        // Centred on its centroid so it spins about its middle.
        const auto points = regularPolygon<3>(0.98f, -0.08f);
        return supersampled([points](float x, float y) { return insidePolygon(points, x, y); });
    }
    case SpriteId::Pentagon: {
        const auto points = regularPolygon<5>(0.97f, -0.03f);
        return supersampled([points](float x, float y) { return insidePolygon(points, x, y); });
    }
    case SpriteId::Heart:
        return supersampled([](float u, float v) {
            const float x = u * 1.2f;
            const float y = v * 1.25f + 0.12f;
            const float a = x * x + y * y - 1.0f;
            return a * a * a - x * x * y * y * y <= 0.0f;
        });
    case SpriteId::Blob:
        // A wobbly outline with a soft rim.
        return [](float x, float y) {
            const float angle = std::atan2(y, x);
            const float radius =
                0.72f + 0.08f * std::sin(3.0f * angle) + 0.05f * std::sin(5.0f * angle + 1.0f);
            return 1.0f - smoothstep(radius - 0.12f, radius + 0.16f, std::hypot(x, y));
        };
    case SpriteId::Ring:
        return supersampled([](float x, float y) {
            const float r2 = x * x + y * y;
            return r2 <= 0.96f * 0.96f && r2 >= 0.7f * 0.7f;
        });
    case SpriteId::Spike: {
        std::array<Point, 16> star{};
        for (std::size_t i = 0; i < star.size(); ++i) {
            const float angle =
                kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(star.size());
            const float radius = i % 2 == 0 ? 0.98f : 0.52f;
            star[i] = {radius * std::cos(angle), radius * std::sin(angle)};
        }
        return supersampled([star](float x, float y) { return insidePolygon(star, x, y); });
    }
    case SpriteId::GlowDot:
        return [](float x, float y) {
            const float r = std::min(std::hypot(x, y), 1.0f);
            return std::exp(-4.0f * r * r) * (1.0f - r);
        };
    case SpriteId::FaceEyes:
        return supersampled(insideEyes);
    case SpriteId::FaceHappy:
        return supersampled([](float x, float y) { return insideEyes(x, y) || insideSmile(x, y); });
    case SpriteId::FaceAngry:
        return supersampled([](float x, float y) {
            const bool brows = insideStroke(x, y, {-0.55f, 0.62f}, {-0.15f, 0.45f}, 0.07f) ||
                               insideStroke(x, y, {0.55f, 0.62f}, {0.15f, 0.45f}, 0.07f);
            const bool mouth = insideStroke(x, y, {-0.3f, -0.4f}, {0.3f, -0.4f}, 0.07f);
            return brows || mouth || insideEyes(x, y + 0.05f);
        });
    case SpriteId::Count:
        break;
    }
    return [](float, float) { return 0.0f; };
}

Pixmap blankPixmap(int size) {
    Pixmap image;
    image.width = size;
    image.height = size;
    image.rgba.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    return image;
}

} // namespace

Pixmap rasterizeSprite(SpriteId id) {
    Pixmap image = blankPixmap(kSpritePixels);
    const Coverage coverage = coverageOf(id);
    const float pixel = 2.0f / static_cast<float>(kSpritePixels);
    for (int row = 0; row < kSpritePixels; ++row) {
        for (int column = 0; column < kSpritePixels; ++column) {
            // The top-left corner of the pixel in [-1, 1] with y up.
            const float x = -1.0f + static_cast<float>(column) * pixel;
            const float y = 1.0f - static_cast<float>(row) * pixel;
            const float alpha = std::clamp(coverage(x, y), 0.0f, 1.0f);
            const std::size_t at = image.offset(column, row);
            image.rgba[at] = 255;
            image.rgba[at + 1] = 255;
            image.rgba[at + 2] = 255;
            image.rgba[at + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return image;
}

} // namespace platform
