/*
 * Checks that images survive being written as PNG and read back, and that the deflate coder
 * beneath the compact form restores its input. Plain and compact files go through the same reader,
 * so both must decode to the exact pixels, and the compact one must be smaller. Damaged, missing,
 * cut or oversized input has to come back as an empty optional. The last test looks at generated
 * sprites directly, with no file involved. Pixel data is made by fixed formulas, so each run sees
 * the same bytes.
 */
#include "platform/render/PngFile.h"
#include "platform/render/Deflate.h"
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
    // Wider than one stored deflate block per row set, so several blocks are written.
    platform::Pixmap image;
    // 300 x 170 pixels of 4 bytes are 204000 bytes. With one filter byte per row that makes
    // 204170, and a stored deflate block holds at most 65535, so at least four blocks are needed.
    image.width = 300;
    image.height = 170;
    image.rgba.resize(static_cast<std::size_t>(image.width * image.height * 4));
    for (std::size_t i = 0; i < image.rgba.size(); ++i) {
        // Shifting before the cut to 8 bits makes neighbouring bytes jump about: i = 1 gives 7919
        // >> 3 = 989, stored as 221, and i = 2 gives 1979, stored as 187. A shifted row or swapped
        // channel would therefore show up.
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
    // Offset 200 lies well behind the signature and header chunk, which end at byte 33. The file
    // keeps its length, so the reader has to notice the changed content itself.
    file.seekp(200);
    file.put('\x5a');
    // Closing flushes the changed byte to disk before readPng opens the file on its own.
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
            // Unsigned arithmetic wraps at 32 bits, as this generator needs. It steps for every
            // pixel, also where the noise isn't used.
            noise = noise * 1664525u + 1013904223u;
            // A disc of radius 30 around (80, 60), compared by squared distance so that no root is
            // needed.
            const bool disc = (x - 80) * (x - 80) + (y - 60) * (y - 60) < 900;
            p[0] = disc ? 240 : static_cast<std::uint8_t>(10 + y / 4);
            p[1] = disc ? 80 : static_cast<std::uint8_t>(14 + y / 5);
            // Only the top four bits are used, since the low bits of such a generator repeat after
            // short periods. They add 0 to 15, so blue runs from 40 to 55 in the noisy corner.
            p[2] = static_cast<std::uint8_t>(disc ? 70 : 40 + ((x > 200 && y > 150) ? (noise >> 28) : 0));
            p[3] = 255;
        }
    }
    return image;
}

TEST(PngFileTest, CompactFilesRoundTripAndAreSmaller) {
    testsupport::ScratchDir dir("png");
    struct Case {
        const char* name;
        platform::Pixmap image;
    };
    platform::Pixmap noisy;
    // An odd width and little repetition: the compact form must still come out smaller than the
    // plain one here.
    noisy.width = 97;
    noisy.height = 41;
    for (int i = 0; i < noisy.width * noisy.height * 4; ++i) {
        noisy.rgba.push_back(static_cast<std::uint8_t>((i * 7919u) >> 3));
    }
    platform::Pixmap flat;
    flat.width = 700;
    flat.height = 90;
    flat.rgba.assign(static_cast<std::size_t>(700 * 90 * 4), 17);
    // The names become part of the file names, and the size checks after the loop look for
    // "screen" and "flat" again.
    const Case cases[] = {{"screen", screenLike(320, 240)}, {"noise", noisy}, {"flat", flat}};
    for (const Case& c : cases) {
        const auto plain = dir.path() / (std::string(c.name) + "-plain.png");
        const auto compact = dir.path() / (std::string(c.name) + "-compact.png");
        ASSERT_TRUE(platform::writePng(plain, c.image));
        ASSERT_TRUE(platform::writeCompactPng(compact, c.image));
        const auto back = platform::readPng(compact);
        ASSERT_TRUE(back.has_value()) << c.name;
        EXPECT_EQ(back->width, c.image.width);
        EXPECT_EQ(back->rgba, c.image.rgba) << c.name;
        EXPECT_LT(std::filesystem::file_size(compact), std::filesystem::file_size(plain)) << c.name;
    }
    // Screens are mostly flat colour: far smaller than stored.
    EXPECT_LT(std::filesystem::file_size(dir.path() / "screen-compact.png") * 5,
              std::filesystem::file_size(dir.path() / "screen-plain.png"));
    // 700 x 90 x 4 bytes are 252000 stored, so the compact file has to stay near or below 2520
    // bytes.
    EXPECT_LT(std::filesystem::file_size(dir.path() / "flat-compact.png") * 100,
              std::filesystem::file_size(dir.path() / "flat-plain.png"));
}

TEST(DeflateTest, RoundTripsAndRefusesDamageAndOversize) {
    std::vector<std::vector<std::uint8_t>> inputs;
    // Empty input must still pack into a valid stream, one that unpacks to an empty vector and not
    // to a failure.
    inputs.emplace_back();
    inputs.push_back({42});
    // Long enough to need many copies in a row, because one deflate copy covers at most 258 bytes.
    std::vector<std::uint8_t> run(70000, 3);
    inputs.push_back(run);
    std::vector<std::uint8_t> mixed;
    // Repeats further back than the window, literals of every value, overlapping copies.
    for (int i = 0; i < 40000; ++i) {
        mixed.push_back(static_cast<std::uint8_t>((i * 31) ^ (i >> 7)));
    }
    // These 5000 bytes repeat the start from 40000 bytes back, while deflate can only reach 32768
    // back.
    mixed.insert(mixed.end(), mixed.begin(), mixed.begin() + 5000);
    for (int i = 0; i < 256; ++i) {
        mixed.push_back(static_cast<std::uint8_t>(i));
    }
    inputs.push_back(mixed);
    for (const auto& input : inputs) {
        const std::vector<std::uint8_t> packed = platform::deflateFixed(input);
        const auto back = platform::inflateSimple(packed.data(), packed.size(), input.size());
        ASSERT_TRUE(back.has_value()) << input.size();
        EXPECT_EQ(*back, input);
    }
    const std::vector<std::uint8_t> packed = platform::deflateFixed(run);
    // About 272 copies of 258 bytes cover the run. With fixed codes each takes 13 bits at distance
    // 1, roughly 440 bytes in all.
    EXPECT_LT(packed.size(), 1000u);
    EXPECT_FALSE(platform::inflateSimple(packed.data(), packed.size(), run.size() - 1).has_value())
        << "never grows past the size it was told";
    EXPECT_FALSE(platform::inflateSimple(packed.data(), packed.size() / 2, run.size()).has_value())
        << "a cut stream";
    // Block type 2 (dynamic codes) is not ours.
    const std::uint8_t dynamic[] = {0x05, 0x00, 0x00};
    // Bits are read from the low end: 0x05 is binary 101, so the first bit marks the final block
    // and the next two give type 2.
    EXPECT_FALSE(platform::inflateSimple(dynamic, sizeof dynamic, 100).has_value());
}

TEST(PngFileTest, GeneratedSpritesAreWhiteWithSoftEdges) {
    for (const platform::SpriteId id :
         {platform::SpriteId::Circle, platform::SpriteId::Heart, platform::SpriteId::Ring}) {
        const platform::Pixmap sprite = platform::rasterizeSprite(id);
        int partial = 0;
        for (std::size_t i = 0; i < sprite.rgba.size(); i += 4) {
            // Red must be 255 even where alpha is 0, so that blending between neighbouring pixels
            // doesn't darken the edge.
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
