#include "platform/render/SpriteCache.h"

#include "platform/core/SideBySide.h"
#include "platform/core/Threads.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/storage/CacheFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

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

bool cacheUsable(int side, const std::filesystem::path& file, std::uint64_t key) {
    return !file.empty() && key != 0 && side > 0;
}

// The sprites are independent, so they are drawn side by side: start-up waits for about the slowest
// one instead of all of them in turn.
std::vector<Pixmap> drawnSprites(int side) {
    std::vector<Pixmap> sprites(static_cast<std::size_t>(kSpriteCount));
    runSideBySide(sprites.size(), [&sprites, side](std::size_t i) {
        sprites[i] = rasterizeSprite(static_cast<SpriteId>(i), side, side);
    });
    return sprites;
}

// A folder that takes no cache only costs the next start the drawing again.
void keepSprites(const std::filesystem::path& file, std::uint64_t key, const std::vector<Pixmap>& sprites) {
    std::vector<CacheEntry> entries;
    const std::vector<std::string> names = spriteNames();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        entries.push_back({names[i], static_cast<std::uint32_t>(sprites[i].width),
                           static_cast<std::uint32_t>(sprites[i].height),
                           std::string_view(reinterpret_cast<const char*>(sprites[i].rgba.data()),
                                            sprites[i].rgba.size())});
    }
    writeCacheFile(file, kSpriteCacheKind, key, entries);
}

} // namespace

std::optional<std::vector<Pixmap>> readSpriteCache(int side, const std::filesystem::path& file,
                                                   std::uint64_t key) {
    const auto want = static_cast<std::uint32_t>(side);
    std::vector<Pixmap> sprites(static_cast<std::size_t>(kSpriteCount));
    const bool read =
        readCacheFile(file, kSpriteCacheKind, key, spriteNames(),
                      [&](std::size_t index, std::uint32_t width, std::uint32_t height,
                          std::uint64_t size) -> std::optional<std::span<char>> {
                          if (width != want || height != want || size != std::uint64_t{width} * height * 4) {
                              return std::nullopt;
                          }
                          Pixmap& pixels = sprites[index];
                          pixels.width = side;
                          pixels.height = side;
                          pixels.rgba.resize(size);
                          return std::span<char>(reinterpret_cast<char*>(pixels.rgba.data()), size);
                      });
    if (!read) {
        return std::nullopt;
    }
    return sprites;
}

std::vector<Pixmap> generatedSprites(int side, const std::filesystem::path& cacheFile, std::uint64_t key) {
    if (!cacheUsable(side, cacheFile, key)) {
        return drawnSprites(side);
    }
    if (auto cached = readSpriteCache(side, cacheFile, key)) {
        return std::move(*cached);
    }
    std::vector<Pixmap> sprites = drawnSprites(side);
    keepSprites(cacheFile, key, sprites);
    return sprites;
}

SpritesAhead::SpritesAhead(int side, std::filesystem::path cacheFile, std::uint64_t key) : side_(side) {
    if (!kOwnThreads) {
        // Nothing to overlap with: take() answers null and the renderer makes the sprites itself.
        return;
    }
    std::promise<std::shared_ptr<const std::vector<Pixmap>>> made;
    sprites_ = made.get_future();
    const auto work = [side, file = std::move(cacheFile), key](auto& handOver) {
        using Sprites = std::shared_ptr<const std::vector<Pixmap>>;
        Sprites sprites;
        try {
            const bool usable = cacheUsable(side, file, key);
            if (auto cached = usable ? readSpriteCache(side, file, key) : std::nullopt) {
                handOver.set_value(std::make_shared<const std::vector<Pixmap>>(std::move(*cached)));
                return;
            }
            sprites = std::make_shared<const std::vector<Pixmap>>(drawnSprites(side));
            handOver.set_value(sprites);
            if (usable) {
                keepSprites(file, key, *sprites);
            }
        } catch (const std::exception&) {
            // Out of memory: the renderer makes its sprites itself (null), or the cache is not kept.
            if (sprites == nullptr) {
                handOver.set_value(nullptr);
            }
        }
    };
    try {
        worker_ = std::async(std::launch::async, [work, made = std::move(made)]() mutable { work(made); });
    } catch (const std::system_error&) {
        // No thread to spare: the promise is gone with it, and take() answers null.
    }
}

SpritesAhead::~SpritesAhead() {
    if (worker_.valid()) {
        worker_.wait();
    }
}

std::shared_ptr<const std::vector<Pixmap>> SpritesAhead::take() {
    if (!sprites_.valid()) {
        return nullptr;
    }
    try {
        return sprites_.get();
    } catch (const std::future_error&) {
        // The thread never started: the renderer draws the sprites itself.
        return nullptr;
    }
}

} // namespace platform
