#include "platform/render/SpriteRasterizer.h"

#include "platform/core/Vec2.h"
#include "platform/render/Smoothstep.h"
#include "platform/render/WorldSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <span>

namespace platform {

namespace {

// Samples per pixel side for shapes with hard edges: 4x4 gives smooth edges at any tint.
constexpr int kSubsamples = 4;

struct Point {
    float x = 0.0f;
    float y = 0.0f;
};

// The length of (x, y): the squares summed in double, which holds them exactly, and the root rounded
// once to float, as the C library's hypotf does for finite values, without the call that was a third
// of the sprites' drawing time.
float rasterHypot(float x, float y) {
    const double dx = x;
    const double dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Even-odd rule; the shapes here are simple polygons.
bool insidePolygon(std::span<const Point> polygon, float x, float y) {
    // Casts a ray to the right and flips at each edge it crosses. An edge counts only when exactly
    // one of its ends lies above y, so a corner shared by two edges is not counted twice, and a
    // horizontal edge is skipped before its zero height could become the divisor. An empty polygon
    // never enters the loop and contains nothing.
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

// The first corner is at the top (angle pi/2) and the rest follow counter-clockwise. yOffset moves
// the whole shape after it is laid out, so the pentagon's top corner lands at 0.97 - 0.03 = 0.94.
template <std::size_t N> std::array<Point, N> regularPolygon(float radius, float yOffset) {
    std::array<Point, N> points{};
    for (std::size_t i = 0; i < N; ++i) {
        const float angle = kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(N);
        points[i] = {radius * std::cos(angle), radius * std::sin(angle) + yOffset};
    }
    return points;
}

// Scales the point so that the ellipse becomes the unit circle. Both radii must be non-zero, and a
// point on the rim counts as inside.
bool insideEllipse(float x, float y, float cx, float cy, float rx, float ry) {
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.0f;
}

// Distance field of a rectangle with rounded corners (half extents hx, hy), negative inside.
float roundedRectDistance(float x, float y, float hx, float hy, float radius) {
    // Measures from an inner box shrunk by the radius, then takes the radius off again, which is
    // what rounds the corners. For half extents 0.94 and radius 0.16 the inner box reaches 0.78:
    // the side point (0.94, 0) gives 0.16 - 0.16 = 0, on the edge, while the corner (0.94, 0.94)
    // gives about 0.226 - 0.16 = 0.066, outside. The radius must not exceed the smaller half
    // extent.
    const float qx = std::abs(x) - (hx - radius);
    const float qy = std::abs(y) - (hy - radius);
    const float outside = rasterHypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float roundedBoxDistance(float x, float y, float half, float radius) {
    return roundedRectDistance(x, y, half, half, radius);
}

bool insideCircle(float x, float y, float cx, float cy, float r) {
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

bool insideEyes(float x, float y) {
    return insideEllipse(x, y, -0.32f, 0.22f, 0.13f, 0.2f) || insideEllipse(x, y, 0.32f, 0.22f, 0.13f, 0.2f);
}

// A ring centred at (0, 0.05), cut off flat above y = -0.02 so that only its lower arc remains.
bool insideSmile(float x, float y) {
    const float r = rasterHypot(x, y - 0.05f);
    return y < -0.02f && r > 0.42f && r < 0.56f;
}

// A line segment of some thickness.
bool insideStroke(float x, float y, Point a, Point b, float halfWidth) {
    const float abx = b.x - a.x;
    const float aby = b.y - a.y;
    // The nearest point of the segment, as a share of the way from a to b. Clamping it to the ends
    // gives the stroke round caps that reach halfWidth past a and b. The two ends must differ,
    // because the squared length is the divisor.
    const float t = std::clamp(((x - a.x) * abx + (y - a.y) * aby) / (abx * abx + aby * aby), 0.0f, 1.0f);
    return rasterHypot(x - (a.x + abx * t), y - (a.y + aby * t)) <= halfWidth;
}

// Even corners lie on the outer radius and odd ones on the inner, so N counts both: star<16> has
// eight tips. N must be even, or two outer corners would meet where the outline closes. The turn
// is in radians, counter-clockwise from a tip at the top.
template <std::size_t N> std::array<Point, N> star(float outer, float inner, float turn) {
    std::array<Point, N> points{};
    for (std::size_t i = 0; i < N; ++i) {
        const float angle = turn + kPi / 2.0f + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(N);
        const float radius = i % 2 == 0 ? outer : inner;
        points[i] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return points;
}

// A rocket pointing up, nose at the top; the caller turns and moves the sample point.
bool insideRocket(float x, float y) {
    // The fins start at x = 0.24, just inside the body's side at 0.26, so no gap shows between
    // them. The flame starts at -0.52, below the body's end at -0.42, and so stands apart. Only
    // the body has the window cut out of it.
    static constexpr std::array<Point, 5> body{
        {{0.0f, 0.92f}, {0.26f, 0.5f}, {0.26f, -0.42f}, {-0.26f, -0.42f}, {-0.26f, 0.5f}}};
    static constexpr std::array<Point, 3> leftFin{{{-0.24f, -0.02f}, {-0.55f, -0.58f}, {-0.24f, -0.42f}}};
    static constexpr std::array<Point, 3> rightFin{{{0.24f, -0.02f}, {0.55f, -0.58f}, {0.24f, -0.42f}}};
    static constexpr std::array<Point, 3> flame{{{-0.16f, -0.52f}, {0.16f, -0.52f}, {0.0f, -0.92f}}};
    const bool window = insideCircle(x, y, 0.0f, 0.3f, 0.11f);
    return (insidePolygon(body, x, y) && !window) || insidePolygon(leftFin, x, y) ||
           insidePolygon(rightFin, x, y) || insidePolygon(flame, x, y);
}

// The rocket turned to point up and to the right, scaled and moved.
bool insideTiltedRocket(float x, float y, float scale, Point centre) {
    // The sample goes through the inverse of the placement: moved back, unscaled, then turned 45
    // degrees counter-clockwise, which makes the rocket appear turned clockwise. One constant
    // serves as sine and cosine since they are equal at this angle. At scale 1 and centre (0, 0),
    // the sample (0.65, 0.65) becomes about (0, 0.919), just under the nose at 0.92.
    const float c = std::cos(kPi / 4.0f);
    const float px = (x - centre.x) / scale;
    const float py = (y - centre.y) / scale;
    return insideRocket(px * c - py * c, px * c + py * c);
}

// A coin: a disc with a groove ring near its rim.
bool insideCoin(float x, float y, float cx, float cy, float r) {
    const float d = rasterHypot(x - cx, y - cy);
    return d <= r && (d < r * 0.64f || d > r * 0.76f);
}

// The arch is the upper half of a ring with radii 0.27 and 0.43. The legs cover the same range of
// x (0.35 plus or minus 0.08), so they continue it without a step, and they end at -0.05, below
// the body's top at 0.02, so they join the body. The keyhole is taken from the body alone.
bool insideLock(float x, float y) {
    const float shackle = rasterHypot(x, y - 0.22f);
    const bool arch = y >= 0.22f && shackle >= 0.27f && shackle <= 0.43f;
    const bool legs = std::abs(std::abs(x) - 0.35f) <= 0.08f && y >= -0.05f && y < 0.22f;
    const bool body = roundedRectDistance(x, y + 0.45f, 0.62f, 0.47f, 0.12f) <= 0.0f;
    const bool keyhole =
        insideCircle(x, y, 0.0f, -0.36f, 0.13f) || insideStroke(x, y, {0.0f, -0.4f}, {0.0f, -0.68f}, 0.055f);
    return arch || legs || (body && !keyhole);
}

// The two triangles meet in a single point at the origin, where they have no width. The short
// vertical stroke through it keeps a visible neck at small sizes.
bool insideHourglass(float x, float y) {
    static constexpr std::array<Point, 3> top{{{-0.58f, 0.74f}, {0.58f, 0.74f}, {0.0f, 0.0f}}};
    static constexpr std::array<Point, 3> bottom{{{-0.58f, -0.74f}, {0.58f, -0.74f}, {0.0f, 0.0f}}};
    return insidePolygon(top, x, y) || insidePolygon(bottom, x, y) ||
           insideStroke(x, y, {-0.7f, 0.84f}, {0.7f, 0.84f}, 0.09f) ||
           insideStroke(x, y, {-0.7f, -0.84f}, {0.7f, -0.84f}, 0.09f) ||
           insideStroke(x, y, {0.0f, -0.2f}, {0.0f, 0.2f}, 0.07f);
}

// Samples per pixel, and the size of a pixel in the sprite's [-1, 1] coordinates.
struct PixelGrid {
    // A pixel's width and height are 2 / image width and 2 / image height, so they differ when the
    // image is not square.
    float stepX = 0.0f;
    float stepY = 0.0f;
};

using Coverage = std::function<float(float, float, PixelGrid)>;

// Coverage of a hard-edged shape, averaged over a grid of samples within the pixel. The shape's test
// is taken as it is (not through a std::function), so its sixteen calls a pixel are inlined: drawing
// every sprite was a third of a build's first start.
template <class Inside> Coverage supersampled(Inside inside) {
    // (x, y) is the pixel's top-left corner, so samples step right and down, hence the minus for
    // y. Each sits in the middle of its cell: the first is an eighth of a pixel in from the
    // corner. Eight hits of sixteen give 0.5. Alpha can take only seventeen values, enough for an
    // edge but coarse for a gradient, which is what smooth is for.
    return [inside = std::move(inside)](float x, float y, PixelGrid pixel) {
        const float sx0 = pixel.stepX / static_cast<float>(kSubsamples);
        const float sy0 = pixel.stepY / static_cast<float>(kSubsamples);
        int hits = 0;
        for (int sy = 0; sy < kSubsamples; ++sy) {
            for (int sx = 0; sx < kSubsamples; ++sx) {
                const float px = x + (static_cast<float>(sx) + 0.5f) * sx0;
                const float py = y - (static_cast<float>(sy) + 0.5f) * sy0;
                hits += inside(px, py) ? 1 : 0;
            }
        }
        return static_cast<float>(hits) / static_cast<float>(kSubsamples * kSubsamples);
    };
}

// Takes one sample at the pixel's centre. That is enough only when alpha changes gradually; a
// hard-edged test passed through here would come out jagged.
Coverage smooth(std::function<float(float, float)> alpha) {
    return [alpha = std::move(alpha)](float x, float y, PixelGrid pixel) {
        return alpha(x + pixel.stepX * 0.5f, y - pixel.stepY * 0.5f);
    };
}

// What a sprite drawn at a given size knows of it, in coordinates where y spans [-1, 1] and x spans
// [-aspect, aspect]: its width over its height, and the screen's spacing unit (1 % of its shorter side).
struct Frame {
    float aspect = 1.0f;
    float unit = 0.0f;

    // Round corners a number of units across, never more than half the shorter side.
    float corner(float units) const { return std::min(units * unit, std::min(aspect, 1.0f)); }
};

// Plates and panels round their corners by two units; the focus ring stands 1.2 units outside the
// button, so its corners follow the plate's, that far out. A plate's shadow fades over three units.
constexpr float kPlateCornerUnits = 2.0f;
constexpr float kFocusRingCornerUnits = kPlateCornerUnits + 1.2f;
constexpr float kShadowFadeUnits = 3.0f;

// A rounded plate, with x in [-1, 1] like every sprite's.
bool insidePlate(float x, float y, const Frame& frame) {
    return roundedRectDistance(x * frame.aspect, y, frame.aspect, 1.0f, frame.corner(kPlateCornerUnits)) <=
           0.0f;
}

// The focus ring's stroke: 6 % of its shorter side, from 2 to 6 pixels.
constexpr float kFocusRingStroke = 0.06f;

Coverage focusRing(const Frame& frame, bool round) {
    return [frame, round](float x, float y, PixelGrid pixel) {
        // One pixel measures stepY in the coordinates where y spans [-1, 1] and x [-aspect, aspect].
        const float shorterPixels = 2.0f / std::max(pixel.stepX, pixel.stepY);
        const float stroke = std::clamp(kFocusRingStroke * shorterPixels, 2.0f, 6.0f) * pixel.stepY;
        const float radius = round ? std::min(frame.aspect, 1.0f) : frame.corner(kFocusRingCornerUnits);
        return supersampled([aspect = frame.aspect, stroke, radius](float px, float py) {
            const float d = roundedRectDistance(px * aspect, py, aspect, 1.0f, radius);
            return d <= 0.0f && d > -stroke;
        })(x, y, pixel);
    };
}

// The plate's top rim: what lies inside the plate where the point a pixel above does not.
Coverage plateEdge(const Frame& frame) {
    return [frame](float x, float y, PixelGrid pixel) {
        return supersampled([&frame, rise = pixel.stepY](float px, float py) {
            return insidePlate(px, py, frame) && !insidePlate(px, py + rise, frame);
        })(x, y, pixel);
    };
}

// The shadow: a plate as large as the sprite whose alpha rises smoothly from its edge to full at
// three units in; its corners are round by the plate's corner and the fade.
Coverage plateShadow(const Frame& frame) {
    const float fade = std::min(kShadowFadeUnits * frame.unit, std::min(frame.aspect, 1.0f));
    const float radius = frame.corner(kPlateCornerUnits + kShadowFadeUnits);
    return smooth([frame, fade, radius](float x, float y) {
        const float depth = -roundedRectDistance(x * frame.aspect, y, frame.aspect, 1.0f, radius);
        return smoothstep(0.0f, fade, depth);
    });
}

Coverage coverageOf(SpriteId id, const Frame& frame) {
    switch (id) {
    case SpriteId::None:
    case SpriteId::Block:
        return [](float, float, PixelGrid) { return 1.0f; };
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
        // A wobbly outline, edged as crisply as the other shapes so that it reads at any size.
        return supersampled([](float x, float y) {
            const float angle = std::atan2(y, x);
            const float radius =
                0.8f + 0.08f * std::sin(3.0f * angle) + 0.05f * std::sin(5.0f * angle + 1.0f);
            return rasterHypot(x, y) <= radius;
        });
    case SpriteId::Ring:
        return supersampled([](float x, float y) {
            const float r2 = x * x + y * y;
            return r2 <= 0.96f * 0.96f && r2 >= 0.7f * 0.7f;
        });
    case SpriteId::Spike: {
        const auto points = star<16>(0.98f, 0.52f, 0.0f);
        return supersampled([points](float x, float y) { return insidePolygon(points, x, y); });
    }
    case SpriteId::GlowDot:
        return smooth([](float x, float y) {
            const float r = std::min(rasterHypot(x, y), 1.0f);
            return std::exp(-4.0f * r * r) * (1.0f - r);
        });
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
    case SpriteId::FaceCool:
        return supersampled([](float x, float y) {
            const bool lenses = roundedRectDistance(x + 0.33f, y - 0.2f, 0.25f, 0.15f, 0.08f) <= 0.0f ||
                                roundedRectDistance(x - 0.33f, y - 0.2f, 0.25f, 0.15f, 0.08f) <= 0.0f;
            const bool bridge = insideStroke(x, y, {-0.62f, 0.3f}, {0.62f, 0.3f}, 0.045f);
            return lenses || bridge || insideSmile(x, y);
        });
    case SpriteId::FaceWink:
        return supersampled([](float x, float y) {
            const bool open = insideEllipse(x, y, -0.32f, 0.22f, 0.13f, 0.2f);
            const bool shut = insideStroke(x, y, {0.18f, 0.2f}, {0.46f, 0.2f}, 0.06f);
            return open || shut || insideSmile(x, y);
        });
    case SpriteId::FaceSurprised:
        return supersampled([](float x, float y) {
            const float mouth = rasterHypot(x, y + 0.35f);
            return insideEyes(x, y - 0.05f) || (mouth >= 0.1f && mouth <= 0.2f);
        });
    case SpriteId::Panel:
    case SpriteId::PanelGo:
    case SpriteId::Plate:
        return supersampled([frame](float x, float y) { return insidePlate(x, y, frame); });
    case SpriteId::PlateEdge:
        return plateEdge(frame);
    case SpriteId::PlateShadow:
        return plateShadow(frame);
    case SpriteId::Lock:
        return supersampled(insideLock);
    case SpriteId::Coin:
        return supersampled([](float x, float y) { return insideCoin(x, y, 0.0f, 0.0f, 0.94f); });
    case SpriteId::PipRing:
        return supersampled([](float x, float y) {
            const float r = rasterHypot(x, y);
            return r >= 0.66f && r <= 0.95f;
        });
    case SpriteId::PipDot:
        return supersampled([](float x, float y) { return insideCircle(x, y, 0.0f, 0.0f, 0.56f); });
    case SpriteId::IconJuice:
        return supersampled([](float x, float y) {
            static constexpr std::array<Point, 3> tip{{{-0.5f, -0.1f}, {0.5f, -0.1f}, {0.0f, 0.95f}}};
            return insideCircle(x, y, 0.0f, -0.3f, 0.58f) || insidePolygon(tip, x, y);
        });
    case SpriteId::IconSlowmo:
        return supersampled(insideHourglass);
    case SpriteId::IconCombo:
        return supersampled([](float x, float y) {
            const auto chevron = [x, y](float lift) {
                return insideStroke(x, y, {-0.62f, lift - 0.3f}, {0.0f, lift + 0.3f}, 0.13f) ||
                       insideStroke(x, y, {0.0f, lift + 0.3f}, {0.62f, lift - 0.3f}, 0.13f);
            };
            return chevron(0.35f) || chevron(-0.35f);
        });
    case SpriteId::IconSpeed:
        return supersampled([](float x, float y) {
            static constexpr std::array<Point, 6> bolt{{{0.2f, 0.95f},
                                                        {-0.55f, -0.08f},
                                                        {-0.04f, -0.08f},
                                                        {-0.22f, -0.95f},
                                                        {0.56f, 0.12f},
                                                        {0.05f, 0.12f}}};
            return insidePolygon(bolt, x, y);
        });
    case SpriteId::IconMissile:
        return supersampled([](float x, float y) { return insideTiltedRocket(x, y, 1.0f, {0.0f, 0.0f}); });
    case SpriteId::IconHitMissile:
        return supersampled([](float x, float y) {
            return insideTiltedRocket(x, y, 0.72f, {0.22f, 0.22f}) ||
                   insideCircle(x, y, -0.58f, -0.58f, 0.3f);
        });
    case SpriteId::IconSplit:
        return supersampled([](float x, float y) {
            return insideCircle(x, y, -0.44f, 0.44f, 0.34f) || insideCircle(x, y, 0.44f, 0.44f, 0.34f) ||
                   insideCircle(x, y, -0.44f, -0.44f, 0.34f) || insideCircle(x, y, 0.44f, -0.44f, 0.34f);
        });
    case SpriteId::IconAutoBounce:
        return supersampled([](float x, float y) {
            const float arc = rasterHypot(x, y + 0.95f);
            const bool marks = y > -0.5f && y < -0.28f && arc >= 0.56f && arc <= 0.7f && std::abs(x) > 0.25f;
            return insideCircle(x, y, 0.0f, 0.38f, 0.42f) || marks ||
                   insideStroke(x, y, {-0.85f, -0.78f}, {0.85f, -0.78f}, 0.08f);
        });
    case SpriteId::IconExplosion: {
        const auto points = star<16>(0.98f, 0.5f, 0.1f);
        return supersampled([points](float x, float y) {
            return insidePolygon(points, x, y) && !insideCircle(x, y, 0.0f, 0.0f, 0.22f);
        });
    }
    case SpriteId::IconExplosiveMissile: {
        const auto burst = star<12>(0.48f, 0.24f, 0.0f);
        return supersampled([burst](float x, float y) {
            return insideTiltedRocket(x, y, 0.74f, {-0.18f, -0.18f}) ||
                   insidePolygon(burst, x - 0.5f, y - 0.5f);
        });
    }
    case SpriteId::IconSuperSpike: {
        const auto outer = star<16>(0.98f, 0.5f, 0.0f);
        const auto inner = star<16>(0.72f, 0.4f, kPi / 8.0f);
        return supersampled([outer, inner](float x, float y) {
            return insidePolygon(outer, x, y) != insidePolygon(inner, x, y) ||
                   insideCircle(x, y, 0.0f, 0.0f, 0.24f);
        });
    }
    case SpriteId::IconGold:
        return supersampled([](float x, float y) {
            return insideCoin(x, y, -0.34f, -0.3f, 0.55f) || insideCoin(x, y, 0.36f, -0.36f, 0.5f) ||
                   insideCoin(x, y, 0.05f, 0.38f, 0.52f);
        });
    case SpriteId::FocusRing:
        return focusRing(frame, false);
    case SpriteId::FocusCircle:
        return focusRing(frame, true);
    case SpriteId::GroundTile:
    case SpriteId::LavaTile:
    case SpriteId::HeatUp:
    case SpriteId::HeatSide:
        return smooth([id](float x, float y) { return worldSurfaceAlpha(id, x, y); });
    case SpriteId::Haze:
        return smooth([](float x, float y) {
            const float sides = 1.0f - smoothstep(0.15f, 1.0f, std::abs(x));
            const float rise = 1.0f - smoothstep(-0.3f, 1.0f, y);
            return sides * rise;
        });
    case SpriteId::Count:
        break;
    }
    return [](float, float, PixelGrid) { return 0.0f; };
}

// The panel's own colours: a dark body and a lighter top edge about a pixel deep.
constexpr std::array<std::uint8_t, 3> kPanelBody{34, 42, 62};
constexpr std::array<std::uint8_t, 3> kPanelEdge{86, 100, 132};
constexpr std::array<std::uint8_t, 3> kGoBody{46, 150, 78};
constexpr std::array<std::uint8_t, 3> kGoEdge{120, 214, 140};

} // namespace

float plateCornerUnits(SpriteId id) {
    switch (id) {
    case SpriteId::Panel:
    case SpriteId::PanelGo:
    case SpriteId::Plate:
    case SpriteId::PlateEdge:
        return kPlateCornerUnits;
    case SpriteId::PlateShadow:
        return kPlateCornerUnits + kShadowFadeUnits;
    default:
        return 0.0f;
    }
}

// The square image at the default side.
Pixmap rasterizeSprite(SpriteId id) {
    return rasterizeSprite(id, kSpritePixels, kSpritePixels);
}

int spritePixelsFor(int screenHeight) {
    // The player and the enemies are shown at up to about a sixth of the screen's height at the
    // closest zoom; a little more keeps them crisp without holding textures far larger than ever shown.
    constexpr float kShareOfHeight = 0.18f;
    constexpr int kStep = 16;
    constexpr int kLargest = 320;
    // Rounding to a multiple of 16 lets nearby window heights share one side, so a small resize
    // need not ask for new sprites. Before the clamp, 1080 gives 194.4 / 16 = 12.15, rounded to
    // 12, so 192; 2160 gives 384, which is then held to 320.
    const int wanted = static_cast<int>(std::lround(static_cast<float>(screenHeight) * kShareOfHeight /
                                                    static_cast<float>(kStep))) *
                       kStep;
    return std::clamp(wanted, kSpritePixels, kLargest);
}

Pixmap rasterizeSprite(SpriteId id, int width, int height, float unitPixels) {
    Pixmap image;
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
    const PixelGrid pixel{2.0f / static_cast<float>(image.width), 2.0f / static_cast<float>(image.height)};
    const Frame frame{.aspect = static_cast<float>(image.width) / static_cast<float>(image.height),
                      .unit = std::max(unitPixels, 0.0f) * pixel.stepY};
    const Coverage coverage = coverageOf(id, frame);
    const auto ownColor = worldSurfaceColor(id);
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            // The top-left corner of the pixel in [-1, 1] with y up.
            const float x = -1.0f + static_cast<float>(column) * pixel.stepX;
            const float y = 1.0f - static_cast<float>(row) * pixel.stepY;
            const float alpha = std::clamp(coverage(x, y, pixel), 0.0f, 1.0f);
            std::array<std::uint8_t, 3> rgb{255, 255, 255};
            if (id == SpriteId::Panel || id == SpriteId::PanelGo) {
                // The top edge: the point 1.5 pixels above lies outside the plate.
                const bool edge = !insidePlate(x + pixel.stepX * 0.5f, y + pixel.stepY, frame);
                const bool go = id == SpriteId::PanelGo;
                rgb = edge ? (go ? kGoEdge : kPanelEdge) : (go ? kGoBody : kPanelBody);
            } else if (ownColor) {
                rgb = *ownColor;
            }
            const std::size_t at = image.offset(column, row);
            image.rgba[at] = rgb[0];
            image.rgba[at + 1] = rgb[1];
            image.rgba[at + 2] = rgb[2];
            image.rgba[at + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
        }
    }
    return image;
}

} // namespace platform
