/*
 * Produces the full set of sprites for one side, read from a cache file or rasterised, and hands
 * it to another thread. The constructor starts a worker that reads the cache and answers through
 * the future behind cached(). If that gave nothing, the worker sleeps until drawTheRest() sets
 * drawAsked_, then draws, answers through the future behind drawn() and writes the file. mutex_
 * and asked_ guard that sleep, and stop_ cuts it and the drawing short. Without threads of its
 * own, the same steps run inside the caller's calls.
 */
#include "platform/render/SpriteCache.h"

#include "platform/core/SideBySide.h"
#include "platform/core/Threads.h"
#include "platform/render/SpriteRasterizer.h"
#include "platform/storage/CacheFile.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

namespace {

constexpr std::string_view kSpriteCacheKind = "SKYSPRT1";

// Writing and reading both take their names from here, in SpriteId order, so the index of an entry
// is also the index of its sprite.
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

// A folder that takes no cache only costs the next start the drawing again.
void keepSprites(const std::filesystem::path& file, std::uint64_t key, const std::vector<Pixmap>& sprites) {
    // The entries only view the pixel bytes, so the sprites must stay alive and unchanged until
    // the file is written.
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
                          // Only a square of exactly the wanted side is accepted: at side 64 an
                          // entry must have 64 * 64 * 4 = 16384 bytes. Widening before multiplying
                          // keeps the product from wrapping at 32 bits.
                          if (width != want || height != want || size != std::uint64_t{width} * height * 4) {
                              return std::nullopt;
                          }
                          Pixmap& pixels = sprites[index];
                          pixels.width = side;
                          pixels.height = side;
                          // The pixels must have their full size before the span is made, as a
                          // later resize could move them.
                          pixels.rgba.resize(size);
                          return std::span<char>(reinterpret_cast<char*>(pixels.rgba.data()), size);
                      });
    if (!read) {
        return std::nullopt;
    }
    return sprites;
}

SpritesAhead::SpritesAhead(int side, std::filesystem::path cacheFile, std::uint64_t key)
    : side_(side), file_(std::move(cacheFile)), key_(key) {
    if (!kOwnThreads) {
        // Nothing to overlap with: each step is taken in turn when it is asked for.
        return;
    }
    // Both futures are taken before the promises move into the worker, so cached() can wait even
    // if the thread has not run yet.
    std::promise<Sprites> cachedPromise;
    std::promise<Sprites> drawnPromise;
    cached_ = cachedPromise.get_future();
    drawn_ = drawnPromise.get_future();
    const auto work = [this](std::promise<Sprites>& read, std::promise<Sprites>& made) {
        // Records that the first promise is answered, since answering it twice would throw out of
        // the handler below.
        bool readSet = false;
        try {
            if (Sprites sprites = readCache()) {
                read.set_value(std::move(sprites));
                return;
            }
            read.set_value(nullptr);
            readSet = true;
            {
                std::unique_lock lock(mutex_);
                // The condition is tested before sleeping, so a request made while the cache was
                // still being read is not missed.
                asked_.wait(lock, [this] { return drawAsked_ || stop_.load(); });
            }
            Sprites sprites = drawAll();
            // Handing over comes first so the renderer need not wait for the disk; both sides then
            // share one constant set.
            made.set_value(sprites);
            keep(sprites);
        } catch (const std::exception&) {
            // Out of memory: the renderer goes on drawing each sprite at its first use, or the cache is
            // not kept.
            if (!readSet) {
                read.set_value(nullptr);
            }
        }
    };
    try {
        worker_ =
            std::async(std::launch::async, [work, read = std::move(cachedPromise),
                                            made = std::move(drawnPromise)]() mutable { work(read, made); });
    } catch (const std::system_error&) {
        // No thread to spare: the promises are gone with it, and the renderer draws every sprite itself.
    }
}

SpritesAhead::~SpritesAhead() {
    {
        // stop_ is atomic, yet it is set under the lock: otherwise the worker could test it, miss
        // the notification and sleep on while the wait below never ends.
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    asked_.notify_all();
    if (worker_.valid()) {
        worker_.wait();
    }
}

SpritesAhead::Sprites SpritesAhead::readCache() const {
    if (!cacheUsable(side_, file_, key_)) {
        return nullptr;
    }
    auto cached = readSpriteCache(side_, file_, key_);
    return cached ? std::make_shared<const std::vector<Pixmap>>(std::move(*cached)) : nullptr;
}

SpritesAhead::Sprites SpritesAhead::drawAll() const {
    // The sprites are independent, so they are drawn side by side.
    std::vector<Pixmap> sprites(static_cast<std::size_t>(kSpriteCount));
    // Each call writes only its own slot, so the slots need no lock.
    runSideBySide(sprites.size(), [&](std::size_t i) {
        if (!stop_.load(std::memory_order_relaxed)) {
            sprites[i] = rasterizeSprite(static_cast<SpriteId>(i), side_, side_);
        }
    });
    // A stop may have left slots empty, so the whole set is dropped and keep() writes nothing.
    return stop_ ? nullptr : std::make_shared<const std::vector<Pixmap>>(std::move(sprites));
}

void SpritesAhead::keep(const Sprites& sprites) const {
    if (sprites != nullptr && cacheUsable(side_, file_, key_)) {
        keepSprites(file_, key_, *sprites);
    }
}

std::shared_ptr<const std::vector<Pixmap>> SpritesAhead::cached() {
    if (!kOwnThreads) {
        return readCache();
    }
    try {
        // get() empties the future, so a second call finds it invalid and answers null.
        return cached_.valid() ? cached_.get() : nullptr;
    } catch (const std::future_error&) {
        // The thread never started.
        return nullptr;
    }
}

void SpritesAhead::drawTheRest() {
    if (!kOwnThreads) {
        if (!drawAsked_) {
            drawAsked_ = true;
            drawnInTurn_ = drawAll();
            keep(drawnInTurn_);
        }
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        drawAsked_ = true;
    }
    asked_.notify_all();
}

std::shared_ptr<const std::vector<Pixmap>> SpritesAhead::drawn(bool wait) {
    if (!kOwnThreads) {
        return std::exchange(drawnInTurn_, nullptr);
    }
    // A wait of zero seconds only polls; with `wait` set, get() below does the blocking.
    if (!drawn_.valid() || (!wait && drawn_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        return nullptr;
    }
    try {
        return drawn_.get();
    } catch (const std::future_error&) {
        // The cache held the sprites, or they could not be drawn.
        return nullptr;
    }
}

} // namespace platform
