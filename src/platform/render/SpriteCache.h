#pragma once
// The generated sprites (one white image of each SpriteId, square at a given side), drawn by the
// rasteriser or read from a cache file of the data folder (see CacheFile.h), so that a later start
// of the same build reads them instead of drawing them again: of kind "SKYSPRT1", an entry a sprite
// (named "sprite-<id number>"), its width and height and its RGBA bytes.

#include "platform/render/Pixmap.h"

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

/// The sprites as the cache `file` holds them under `key`, each read straight into its own pixels;
/// nothing unless it holds every one, whole, at this side.
std::optional<std::vector<Pixmap>> readSpriteCache(int side, const std::filesystem::path& file,
                                                   std::uint64_t key);

/// Every sprite, indexed by SpriteId, `side` pixels square. With a cache file and a non-zero key they
/// are read from the file when it holds them all, whole, at that side for that key; otherwise drawn
/// and written there (a new side replaces the file's sprites).
std::vector<Pixmap> generatedSprites(int side, const std::filesystem::path& cacheFile = {},
                                     std::uint64_t key = 0);

/// The same sprites made ahead, on a thread of their own, from the moment this is built: the game
/// starts them before it opens its window (at the side that window's height asks for), so that the
/// drawing overlaps the window's making. Drawn sprites are written to the cache on that thread after
/// they have been handed over, so the first frame never waits for the write. A build without threads
/// makes nothing ahead.
class SpritesAhead {
public:
    SpritesAhead(int side, std::filesystem::path cacheFile = {}, std::uint64_t key = 0);
    /// Waits for the thread (the cache's write).
    ~SpritesAhead();
    SpritesAhead(const SpritesAhead&) = delete;
    SpritesAhead& operator=(const SpritesAhead&) = delete;

    /// The side the sprites are made at.
    int side() const { return side_; }
    /// The sprites, indexed by SpriteId, waiting for them if need be; handed over once (null after
    /// that, and null when they could not be made).
    std::shared_ptr<const std::vector<Pixmap>> take();

private:
    int side_;
    std::future<std::shared_ptr<const std::vector<Pixmap>>> sprites_;
    std::future<void> worker_;
};

} // namespace platform
