#include "platform/render/SpriteCache.h"

#include "platform/render/SpriteRasterizer.h"
#include "platform/storage/CacheFile.h"

#include <future>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

namespace {

constexpr std::string_view kSpriteCacheKind = "SKYSPRT1";

std::vector<std::string> spriteNames() {
    std::vector<std::string> names;
    for (int i = 0; i < kSpriteCount; ++i) {
        names.push_back("sprite-" + std::to_string(i));
    }
    return names;
}

// The sprites as the cache holds them, when it holds every one whole at this side.
std::optional<std::vector<Pixmap>> cachedSprites(int side, const std::filesystem::path& file,
                                                 std::uint64_t key) {
    const auto want = static_cast<std::uint32_t>(side);
    const auto cache = readCacheFile(file, kSpriteCacheKind, key, spriteNames());
    if (!cache) {
        return std::nullopt;
    }
    std::vector<Pixmap> sprites;
    for (const CacheContents::Entry& entry : cache->entries) {
        if (entry.first != want || entry.second != want ||
            entry.bytes.size() != std::size_t{entry.first} * entry.second * 4) {
            return std::nullopt;
        }
        Pixmap& pixels = sprites.emplace_back();
        pixels.width = static_cast<int>(entry.first);
        pixels.height = static_cast<int>(entry.second);
        pixels.rgba.assign(entry.bytes.begin(), entry.bytes.end());
    }
    return sprites;
}

// Each sprite is drawn on its own short-lived thread: they are independent, and start-up waits for
// the slowest one instead of all of them in turn.
std::vector<Pixmap> drawnSprites(int side) {
    std::vector<std::future<Pixmap>> pending;
    for (int i = 0; i < kSpriteCount; ++i) {
        pending.push_back(std::async(
            std::launch::async, [i, side] { return rasterizeSprite(static_cast<SpriteId>(i), side, side); }));
    }
    std::vector<Pixmap> sprites;
    for (auto& sprite : pending) {
        sprites.push_back(sprite.get());
    }
    return sprites;
}

} // namespace

std::vector<Pixmap> generatedSprites(int side, const std::filesystem::path& cacheFile, std::uint64_t key) {
    if (cacheFile.empty() || key == 0 || side <= 0) {
        return drawnSprites(side);
    }
    if (auto cached = cachedSprites(side, cacheFile, key)) {
        return std::move(*cached);
    }
    std::vector<Pixmap> sprites = drawnSprites(side);
    std::vector<CacheEntry> entries;
    const std::vector<std::string> names = spriteNames();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        entries.push_back({names[i], static_cast<std::uint32_t>(sprites[i].width),
                           static_cast<std::uint32_t>(sprites[i].height),
                           std::string_view(reinterpret_cast<const char*>(sprites[i].rgba.data()),
                                            sprites[i].rgba.size())});
    }
    // A folder that takes no cache only costs the next start the drawing again.
    writeCacheFile(cacheFile, kSpriteCacheKind, key, entries);
    return sprites;
}

} // namespace platform
