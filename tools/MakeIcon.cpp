// Draws the game's icon: the player's round shape with a happy face, at the size given, to a PNG.
// Run at build time for each size the desktop wants.

#include "platform/render/PngFile.h"
#include "platform/render/SpriteRasterizer.h"

#include <cstdio>
#include <string>

namespace {

struct Tint {
    float r, g, b;
};

// Lays a white sprite over the image in the given colour, using the sprite's alpha as coverage.
void paint(platform::Pixmap& image, const platform::Pixmap& sprite, Tint tint) {
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const float a = sprite.rgba[i + 3] / 255.0f;
        const float under = image.rgba[i + 3] / 255.0f;
        const float out = a + under * (1.0f - a);
        const float colour[3] = {tint.r, tint.g, tint.b};
        for (int c = 0; c < 3; ++c) {
            const float below = image.rgba[i + c] / 255.0f;
            const float mixed = out > 0.0f ? (colour[c] * a + below * under * (1.0f - a)) / out : 0.0f;
            image.rgba[i + c] = static_cast<std::uint8_t>(mixed * 255.0f + 0.5f);
        }
        image.rgba[i + 3] = static_cast<std::uint8_t>(out * 255.0f + 0.5f);
    }
}

} // namespace

int main(int argc, char** argv) {
    int size = 0;
    if (argc != 3 || std::sscanf(argv[1], "%d", &size) != 1 || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: skyfling_icon SIZE OUT.png (SIZE from 16 to 1024)\n");
        return 2;
    }
    platform::Pixmap image{size, size,
                           std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4, 0)};
    paint(image, platform::rasterizeSprite(platform::SpriteId::Circle, size, size), {0.36f, 0.72f, 1.0f});
    paint(image, platform::rasterizeSprite(platform::SpriteId::FaceHappy, size, size), {0.1f, 0.12f, 0.2f});
    if (!platform::writePng(argv[2], image)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
