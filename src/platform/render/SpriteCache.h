#pragma once
// The generated sprites (one white image of each SpriteId, square at a given side), drawn by the
// rasteriser or read from a cache file of the data folder (see CacheFile.h), so that a later start
// of the same build reads them instead of drawing them again: of kind "SKYSPRT1", an entry a sprite
// (named "sprite-<id number>"), its width and height and its RGBA bytes.

#include "platform/render/Pixmap.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

/// The sprites as the cache `file` holds them under `key`, each read straight into its own pixels;
/// nothing unless it holds every one, whole, at this side.
std::optional<std::vector<Pixmap>> readSpriteCache(int side, const std::filesystem::path& file,
                                                   std::uint64_t key);

/// The sprites at one side, indexed by SpriteId, from the cache file or drawn, for a renderer that
/// draws each sprite itself at its first use until they are all there. From the moment this is
/// built a thread of its own reads the cache (the game builds it before it opens its window, at the
/// side that window's height asks for, so the reading overlaps the window's making). When the cache
/// holds no set for this side and key, every sprite is drawn (side by side) once drawTheRest is
/// called, which the renderer does once its first frame is on screen, and then written to the cache
/// on that thread after they have been handed over; a quit before then draws nothing more and keeps
/// no cache. A build without threads does each of these in turn when it is asked for.
class SpritesAhead {
public:
    /// Without a cache file or with a zero key nothing is read or written; the sprites are still drawn.
    SpritesAhead(int side, std::filesystem::path cacheFile = {}, std::uint64_t key = 0);
    /// Stops the drawing between two sprites and waits for the thread (a cache's write under way).
    ~SpritesAhead();
    SpritesAhead(const SpritesAhead&) = delete;
    SpritesAhead& operator=(const SpritesAhead&) = delete;

    /// The side the sprites are made at.
    int side() const { return side_; }
    /// Every sprite as the cache held it, waiting for the reading if need be; null when it held no
    /// set (or once handed over).
    std::shared_ptr<const std::vector<Pixmap>> cached();
    /// Lets every sprite be drawn, if the cache held none; asking again changes nothing.
    void drawTheRest();
    /// Every sprite once drawTheRest's drawing is done, handed over once: null before (without
    /// `wait`, which waits for it), after, and when they could not be made.
    std::shared_ptr<const std::vector<Pixmap>> drawn(bool wait = false);

private:
    using Sprites = std::shared_ptr<const std::vector<Pixmap>>;
    Sprites readCache() const;
    Sprites drawAll() const;
    void keep(const Sprites& sprites) const;

    int side_;
    std::filesystem::path file_;
    std::uint64_t key_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable asked_;
    bool drawAsked_ = false;
    std::future<Sprites> cached_;
    std::future<Sprites> drawn_;
    std::future<void> worker_;
    // A build without threads: what drawTheRest drew, until handed over.
    Sprites drawnInTurn_;
};

} // namespace platform
