#include "platform/render/PngFile.h"
#include "platform/render/SpriteRasterizer.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(PngFileTest, RoundTripsLargeImagesAndRejectsDamage) {
    testsupport::ScratchDir dir("png");
    // Wider than one stored deflate block per row set, so several blocks are written.
    platform::Pixmap image;
    image.width = 300;
    image.height = 170;
    image.rgba.resize(static_cast<std::size_t>(image.width * image.height * 4));
    for (std::size_t i = 0; i < image.rgba.size(); ++i) {
        image.rgba[i] = static_cast<std::uint8_t>((i * 7919u) >> 3);
    }
    const auto path = dir.path() / "a.png";
    ASSERT_TRUE(platform::writePng(path, image));
    const auto back = platform::readPng(path);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, image.width);
    EXPECT_EQ(back->height, image.height);
    EXPECT_EQ(back->rgba, image.rgba);

    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(200);
    file.put('\x5a');
    file.close();
    EXPECT_FALSE(platform::readPng(path).has_value());
    EXPECT_FALSE(platform::readPng(dir.path() / "missing.png").has_value());
}

TEST(PngFileTest, GeneratedSpritesAreWhiteWithSoftEdges) {
    for (const platform::SpriteId id :
         {platform::SpriteId::Circle, platform::SpriteId::Heart, platform::SpriteId::Ring}) {
        const platform::Pixmap sprite = platform::rasterizeSprite(id);
        int partial = 0;
        for (std::size_t i = 0; i < sprite.rgba.size(); i += 4) {
            EXPECT_EQ(sprite.rgba[i], 255);
            partial += sprite.rgba[i + 3] > 0 && sprite.rgba[i + 3] < 255 ? 1 : 0;
        }
        EXPECT_GT(partial, 100) << "edges are anti-aliased";
    }
    const platform::Pixmap circle = platform::rasterizeSprite(platform::SpriteId::Circle);
    EXPECT_EQ(circle.rgba[circle.offset(64, 64) + 3], 255);
    EXPECT_EQ(circle.rgba[circle.offset(0, 0) + 3], 0);
}

} // namespace
