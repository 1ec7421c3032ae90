#include "platform/render/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// The view is this many world units high at the reference zoom the layers move by.
constexpr float kReferenceViewHeight = 12.0f;
// A tile is this many screen heights wide, so a landscape window shows at most two of them.
constexpr float kTileWidthPerHeight = 1.6f;
constexpr int kMinimumTileWidth = 256;

// A small integer hash (the low bias finaliser of a 32-bit mix), enough to vary hills by seed.
std::uint32_t mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

float unit(std::uint32_t seed, std::uint32_t salt) {
    return static_cast<float>(mix(seed * 0x9e3779b9U + salt) >> 8) / static_cast<float>(1U << 24);
}

float smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

} // namespace

float backdropPixelsPerUnit(Vec2 screen) {
    return screen.y / kReferenceViewHeight;
}

int backdropTileWidth(Vec2 screen) {
    return std::max(kMinimumTileWidth, static_cast<int>(std::lround(screen.y * kTileWidthPerHeight)));
}

Vec2 backdropLayerPlacement(const Backdrop& backdrop, const BackdropLayer& layer, Vec2 camera, Vec2 screen,
                            int tileWidth, float cameraPixelsPerUnit) {
    const float ppu = backdropPixelsPerUnit(screen);
    const float width = static_cast<float>(std::max(tileWidth, 1));
    // The layer slides left as the camera moves right, by its share of the camera's travel.
    float x = std::fmod(-camera.x * ppu * layer.parallax, width);
    if (x > 0.0f) {
        x -= width;
    }
    const float lift = camera.y - backdrop.horizon - backdrop.restHeight;
    float foot = screen.y * layer.foot - lift * ppu * layer.parallax;
    if (cameraPixelsPerUnit > 0.0f) {
        const float ground = screen.y * 0.5f + (backdrop.horizon - camera.y) * cameraPixelsPerUnit;
        foot = std::max(foot, ground - kBackdropFootBelowGround * screen.y);
    }
    return {x, foot};
}

float silhouetteContour(std::uint32_t seed, int x, int width) {
    // A few waves with a whole number of periods across the tile, so its two ends meet.
    constexpr int kWaves = 4;
    constexpr int kLowestPeriods[kWaves] = {1, 3, 5, 9};
    constexpr float kAmplitudes[kWaves] = {0.45f, 0.3f, 0.17f, 0.08f};
    const float t = static_cast<float>(x) / static_cast<float>(std::max(width, 1));
    float sum = 0.0f;
    float total = 0.0f;
    for (int i = 0; i < kWaves; ++i) {
        const auto salt = static_cast<std::uint32_t>(i) * 2U;
        const int periods = kLowestPeriods[i] + static_cast<int>(unit(seed, salt) * 2.0f);
        const float phase = unit(seed, salt + 1U) * kTwoPi;
        sum += kAmplitudes[i] * std::sin(kTwoPi * static_cast<float>(periods) * t + phase);
        total += kAmplitudes[i];
    }
    // Into [0, 1], then lifted so that even the valleys keep some hill above the foot.
    const float wave = 0.5f + 0.5f * sum / total;
    return 0.2f + 0.8f * wave;
}

Pixmap rasterizeSilhouette(std::uint32_t seed, int width, int height, Color color) {
    Pixmap image;
    image.width = std::max(width, 1);
    image.height = std::max(height, 1);
    image.rgba.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4, 0);
    const auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    const std::uint8_t r = channel(color.r);
    const std::uint8_t g = channel(color.g);
    const std::uint8_t b = channel(color.b);
    const float opacity = std::clamp(color.a, 0.0f, 1.0f);
    // Soft, not crisp: the edge fades over a few pixels, more on a taller layer.
    const float feather = std::max(1.5f, static_cast<float>(image.height) * 0.025f);
    const float tall = static_cast<float>(image.height);
    // Each column's top first, then the pixels row by row, in the order they lie in memory. Above an
    // edge's feather the coverage is 0 and below it 1, exactly: only the rows between need the curve
    // (the tiles are drawn at the screen's size in the first frame).
    std::vector<float> tops(static_cast<std::size_t>(image.width));
    for (int x = 0; x < image.width; ++x) {
        tops[static_cast<std::size_t>(x)] = tall * (1.0f - silhouetteContour(seed, x, image.width));
    }
    const auto inside = static_cast<std::uint8_t>(std::lround(1.0f * opacity * 255.0f));
    for (int y = 0; y < image.height; ++y) {
        std::uint8_t* pixel = image.rgba.data() + image.offset(0, y);
        for (int x = 0; x < image.width; ++x, pixel += 4) {
            const float t =
                (static_cast<float>(y) + 0.5f - tops[static_cast<std::size_t>(x)]) / feather + 0.5f;
            pixel[0] = r;
            pixel[1] = g;
            pixel[2] = b;
            pixel[3] = t <= 0.0f   ? 0
                       : t >= 1.0f ? inside
                                   : static_cast<std::uint8_t>(std::lround(smooth(t) * opacity * 255.0f));
        }
    }
    return image;
}

Color skyColorAt(const Backdrop& backdrop, float fromTop) {
    return lerp(backdrop.skyTop, backdrop.skyBottom, std::clamp(fromTop, 0.0f, 1.0f)).withAlpha(1.0f);
}

int skyBandCount(const Backdrop& backdrop, int screenHeight) {
    const float step = std::max({std::abs(backdrop.skyTop.r - backdrop.skyBottom.r),
                                 std::abs(backdrop.skyTop.g - backdrop.skyBottom.g),
                                 std::abs(backdrop.skyTop.b - backdrop.skyBottom.b)});
    const int levels = static_cast<int>(std::ceil(step * 255.0f));
    return std::clamp(levels, 1, std::clamp(screenHeight, 1, 256));
}

} // namespace platform
