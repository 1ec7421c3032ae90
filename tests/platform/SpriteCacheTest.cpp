#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteId.h"
#include "platform/storage/CacheFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::Pixmap;
using testsupport::ScratchDir;

constexpr int kSide = 48;

// Sizes are compared along with the bytes, since 2x8 and 4x4 images hold equally many.
bool samePixels(const std::vector<Pixmap>& a, const std::vector<Pixmap>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].width != b[i].width || a[i].height != b[i].height || a[i].rgba != b[i].rgba) {
            return false;
        }
    }
    return true;
}

// The sprites as a renderer gets them: the cache's set when it holds one, else every one drawn (and
// written to the cache once handed over).
std::vector<Pixmap> madeSprites(int side, const std::filesystem::path& file = {}, std::uint64_t key = 0) {
    platform::SpritesAhead ahead(side, file, key);
    if (const auto cached = ahead.cached()) {
        return *cached;
    }
    ahead.drawTheRest();
    const auto drawn = ahead.drawn(true);
    return drawn != nullptr ? *drawn : std::vector<Pixmap>{};
}

TEST(SpriteCache, SpritesAreDrawnOnceAndReadBackTheSameUnderTheirKey) {
    ScratchDir dir("spritecache");
    const auto file = dir.path() / "sprites.bin";
    const std::vector<Pixmap> drawn = madeSprites(kSide);
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(platform::kSpriteCount));
    EXPECT_TRUE(samePixels(madeSprites(kSide, file, 7), drawn));
    ASSERT_TRUE(std::filesystem::exists(file));

    // What the cache holds is what is used: a planted all-clear set under the key comes back as is.
    const std::string clearPixels(kSide * kSide * 4, '\0');
    std::vector<platform::CacheEntry> clear;
    for (int i = 0; i < platform::kSpriteCount; ++i) {
        clear.push_back({"sprite-" + std::to_string(i), kSide, kSide, clearPixels});
    }
    ASSERT_TRUE(platform::writeCacheFile(file, "SKYSPRT1", 7, clear));
    const std::vector<Pixmap> planted = madeSprites(kSide, file, 7);
    ASSERT_EQ(planted.size(), drawn.size());
    EXPECT_EQ(planted[1].width, kSide);
    EXPECT_EQ(planted[1].rgba, std::vector<std::uint8_t>(kSide * kSide * 4, 0));
    // Another side is drawn afresh.
    EXPECT_EQ(madeSprites(kSide + 8, file, 7)[1].width, kSide + 8);
    ASSERT_TRUE(platform::writeCacheFile(file, "SKYSPRT1", 7, clear));

    // Another build's key, or a damaged file, draws them again and puts the cache right.
    EXPECT_TRUE(samePixels(madeSprites(kSide, file, 8), drawn));
    EXPECT_TRUE(samePixels(madeSprites(kSide, file, 8), drawn));
    std::string bytes = testsupport::readRaw(file);
    bytes[bytes.size() / 2] ^= 0x10;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_TRUE(samePixels(madeSprites(kSide, file, 8), drawn));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(SpriteCache, ASpriteOfImpossibleSizeIsNeverTaken) {
    ScratchDir dir("spritecache");
    const auto file = dir.path() / "sprites.bin";
    const std::vector<Pixmap> drawn = madeSprites(kSide);
    for (const auto& [width, height, bytes] :
         {std::tuple{2u, 2u, 15u}, std::tuple{0u, 2u, 0u}, std::tuple{100000u, 1u, 400000u}}) {
        const std::string pixels(bytes, '\0');
        std::vector<platform::CacheEntry> odd;
        for (int i = 0; i < platform::kSpriteCount; ++i) {
            odd.push_back({"sprite-" + std::to_string(i), width, height, pixels});
        }
        ASSERT_TRUE(platform::writeCacheFile(file, "SKYSPRT1", 7, odd));
        EXPECT_TRUE(samePixels(madeSprites(kSide, file, 7), drawn)) << width << "x" << height;
    }
}

TEST(SpriteCache, SpritesAreDrawnOnlyWhenAskedForAndKeptAfterTheyAreTaken) {
    ScratchDir dir("spritecache");
    const auto file = dir.path() / "sprites.bin";
    const std::vector<Pixmap> drawn = madeSprites(kSide);
    {
        // Gone before anyone asked for the whole set: nothing is drawn, nothing kept.
        platform::SpritesAhead ahead(kSide, file, 7);
        EXPECT_EQ(ahead.cached(), nullptr);
        EXPECT_EQ(ahead.drawn(), nullptr);
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    {
        platform::SpritesAhead ahead(kSide, file, 7);
        EXPECT_EQ(ahead.side(), kSide);
        EXPECT_EQ(ahead.cached(), nullptr);
        ahead.drawTheRest();
        ahead.drawTheRest();
        const auto taken = ahead.drawn(true);
        ASSERT_NE(taken, nullptr);
        EXPECT_TRUE(samePixels(*taken, drawn));
        // Handed over once: whoever asks again makes its own.
        EXPECT_EQ(ahead.drawn(true), nullptr);
    }
    // Written after they were taken, on the thread that drew them, and read from there next time.
    ASSERT_TRUE(std::filesystem::exists(file));
    platform::SpritesAhead fromCache(kSide, file, 7);
    const auto cached = fromCache.cached();
    ASSERT_NE(cached, nullptr);
    EXPECT_TRUE(samePixels(*cached, drawn));
    EXPECT_EQ(fromCache.cached(), nullptr);
    // Without a cache they are drawn all the same, and nothing is written.
    platform::SpritesAhead uncached(kSide, dir.path() / "none.bin", 0);
    EXPECT_EQ(uncached.cached(), nullptr);
    uncached.drawTheRest();
    EXPECT_TRUE(samePixels(*uncached.drawn(true), drawn));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "none.bin"));
}

} // namespace
