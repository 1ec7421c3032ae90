#pragma once
// The generated sprites (one white image of each SpriteId, square at a given side), drawn by the
// rasteriser or read from a cache file of the data folder (see CacheFile.h), so that a later start
// of the same build reads them instead of drawing them again: of kind "SKYSPRT1", an entry a sprite
// (named "sprite-<id number>"), its width and height and its RGBA bytes.

#include "platform/render/Pixmap.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

/// Every sprite, indexed by SpriteId, `side` pixels square. With a cache file and a non-zero key they
/// are read from the file when it holds them all, whole, at that side for that key; otherwise drawn
/// and written there (a new side replaces the file's sprites).
std::vector<Pixmap> generatedSprites(int side, const std::filesystem::path& cacheFile = {},
                                     std::uint64_t key = 0);

} // namespace platform
