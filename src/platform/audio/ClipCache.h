#pragma once
// The synthesised clips kept in one file of the data folder, so that a later start reads them instead
// of synthesising them again. The file is tied to the build that wrote it by a key (a fingerprint of
// the program's own file): any other build, and any file that is cut short, altered or not ours, is
// ignored and replaced.
//
// Layout, little-endian: "SKYCLIP1", the key (8 bytes), the clip count (4); per clip its name length
// (4) and name, its channels (4), its sample count (8) and its float samples; last a checksum (8) of
// every byte before it.

#include "platform/audio/AudioClip.h"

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

/// Replaces `file` with these clips under `key` (through a new file renamed into place); false, and
/// nothing left behind, when it cannot be written.
bool writeClipCache(const std::filesystem::path& file, std::uint64_t key,
                    std::span<const std::pair<std::string, ClipPtr>> clips);

/// A fingerprint of the running program's own file, different for every build; 0 when the file cannot
/// be read, which callers take as "cache nothing".
std::uint64_t programFingerprint();

} // namespace platform
