/*
 * Writes pictures out as PNG and reads them back, expecting the same size and bytes, and checks
 * that damaged, cut, missing or non-PNG files give an empty result. The pixels come from fixed
 * formulas, so a failure repeats with the same bytes on the next run. Where a read should succeed,
 * the test asserts that before looking inside the result. The last test needs no files and looks
 * at the red and alpha bytes of rasterized sprites.
 */
#include "platform/render/PngFile.h"
#include "platform/render/SpriteRasterizer.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

TEST(PngFileTest, RoundTripsLargeImagesAndRejectsDamage) {
    testsupport::ScratchDir dir("png");
    // Noise that compresses little, so the damage below falls among its pixels.
    platform::Pixmap image;
    image.width = 300;
    image.height = 170;
    image.rgba.resize(static_cast<std::size_t>(image.width * image.height * 4));
    for (std::size_t i = 0; i < image.rgba.size(); ++i) {
        // The cast keeps the low eight bits: i = 1 gives 7919 >> 3 = 989, stored as 221, and i = 2
        // gives 1979, stored as 187.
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
    // Opening with in and out together keeps the existing contents, so one byte is replaced in
    // place and the length stays the same; the damage can't be noticed by size.
    file.seekp(200);
    file.put('\x5a');
    file.close();
    EXPECT_FALSE(platform::readPng(path).has_value());
    EXPECT_FALSE(platform::readPng(dir.path() / "missing.png").has_value());
}

// A picture like a screenshot: flat areas, a gradient, a few sharp shapes and some noise.
platform::Pixmap screenLike(int width, int height) {
    platform::Pixmap image;
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width * height * 4));
    std::uint32_t noise = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &image.rgba[image.offset(x, y)];
            // Advances for every pixel, used or not, so the noise at a given place depends on the
            // fixed seed and the width alone.
            noise = noise * 1664525u + 1013904223u;
            // A disc of radius 30 around (80, 60), edge excluded: at y = 60, x = 109 gives 841 and
            // is inside, x = 110 gives 900 and is not.
            const bool disc = (x - 80) * (x - 80) + (y - 60) * (y - 60) < 900;
            p[0] = disc ? 240 : static_cast<std::uint8_t>(10 + y / 4);
            p[1] = disc ? 80 : static_cast<std::uint8_t>(14 + y / 5);
            // The top four bits add 0 to 15, so blue varies from 40 to 55 in the lower right and
            // is a steady 40 elsewhere outside the disc.
            p[2] = static_cast<std::uint8_t>(disc ? 70 : 40 + ((x > 200 && y > 150) ? (noise >> 28) : 0));
            p[3] = 255;
        }
    }
    return image;
}

TEST(PngFileTest, FilesRoundTripCompressedAsTheirPicturesAllow) {
    testsupport::ScratchDir dir("png");
    struct Case {
        const char* name;
        platform::Pixmap image;
        // The file's size at most, as a share of the pixels' own bytes.
        double largestShare;
    };
    platform::Pixmap noisy;
    noisy.width = 97;
    noisy.height = 41;
    for (int i = 0; i < noisy.width * noisy.height * 4; ++i) {
        noisy.rgba.push_back(static_cast<std::uint8_t>((i * 7919u) >> 3));
    }
    platform::Pixmap flat;
    flat.width = 700;
    flat.height = 90;
    flat.rgba.assign(static_cast<std::size_t>(700 * 90 * 4), 17);
    // Screens are mostly flat colour and gradients, far smaller than their pixels; noise stays near its size.
    const Case cases[] = {
        {"screen", screenLike(320, 240), 0.2}, {"noise", noisy, 1.05}, {"flat", flat, 0.01}};
    // The limits in bytes: the screen's 307200 must shrink below 61440, the flat picture's 252000
    // below 2520, and the noise's 15908 may grow by about 795 for headers and other overhead.
    for (const Case& c : cases) {
        const auto path = dir.path() / (std::string(c.name) + ".png");
        ASSERT_TRUE(platform::writePng(path, c.image));
        const auto back = platform::readPng(path);
        ASSERT_TRUE(back.has_value()) << c.name;
        EXPECT_EQ(back->width, c.image.width);
        EXPECT_EQ(back->rgba, c.image.rgba) << c.name;
        EXPECT_LT(static_cast<double>(std::filesystem::file_size(path)),
                  c.largestShare * static_cast<double>(c.image.rgba.size()))
            << c.name;
    }
}

TEST(PngFileTest, ForeignFilesAreReadAsRgbaAndBadOnesRefused) {
    testsupport::ScratchDir dir("png");
    // A 2x1 greyscale file without alpha, as another program writes it: black then white.
    const unsigned char grey[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00, 0x00, 0xd1, 0x49, 0x20, 0x56, 0x00,
        0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0xf8, 0x0f, 0x00, 0x01, 0x02, 0x01,
        0x00, 0x42, 0xbe, 0xbc, 0x68, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    const auto greyPath = dir.path() / "grey.png";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before readPng opens it.
    std::ofstream(greyPath, std::ios::binary).write(reinterpret_cast<const char*>(grey), sizeof grey);
    const auto back = platform::readPng(greyPath);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 2);
    EXPECT_EQ(back->rgba, (std::vector<std::uint8_t>{0, 0, 0, 255, 255, 255, 255, 255}));

    // Not a PNG at all, and a PNG cut short in its pixels.
    std::ofstream(dir.path() / "text.png") << "not a picture";
    EXPECT_FALSE(platform::readPng(dir.path() / "text.png").has_value());
    const auto cutPath = dir.path() / "cut.png";
    // A PNG's closing chunk takes 12 bytes, so dropping 20 also removes the end of the chunk
    // before it.
    std::ofstream(cutPath, std::ios::binary).write(reinterpret_cast<const char*>(grey), sizeof grey - 20);
    EXPECT_FALSE(platform::readPng(cutPath).has_value());
    // An image with no pixels is not written.
    EXPECT_FALSE(platform::writePng(dir.path() / "empty.png", platform::Pixmap{}));
}

TEST(PngFileTest, GeneratedSpritesAreWhiteWithSoftEdges) {
    for (const platform::SpriteId id :
         {platform::SpriteId::Circle, platform::SpriteId::Heart, platform::SpriteId::Ring}) {
        const platform::Pixmap sprite = platform::rasterizeSprite(id);
        int partial = 0;
        for (std::size_t i = 0; i < sprite.rgba.size(); i += 4) {
            // Pixels with alpha 0 are checked too, so the shape has to show in the alpha byte and
            // not in red.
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
