#pragma once
// The synthesised clips kept in a cache file of the data folder (see CacheFile.h), so that a later
// start of the same build reads them instead of synthesising them again: an entry a clip, its
// channels and its float samples.

#include "platform/audio/AudioClip.h"
#include "platform/storage/CacheFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

/// The clips cached in `file` under `key`, in the order of `names`; nothing unless the file is whole,
/// was written under that key and holds exactly those clips.
std::optional<std::vector<ClipPtr>> readClipCache(const std::filesystem::path& file, std::uint64_t key,
                                                  std::span<const std::string> names);

/// Replaces `file` with these clips under `key`; false, and nothing left behind, when it cannot be
/// written.
bool writeClipCache(const std::filesystem::path& file, std::uint64_t key,
                    std::span<const std::pair<std::string, ClipPtr>> clips);

} // namespace platform
