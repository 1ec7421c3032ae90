#pragma once
// Things the game makes at start-up (sounds, sprites) kept in one file of the data folder each, so
// that a later start reads them instead of making them again. A file is tied to the build that wrote
// it by a key (a fingerprint of the program's own file): any other build, and any file that is cut
// short, altered or not ours, is ignored, and the caller makes the things again and replaces it.
//
// Layout, little-endian: an 8-byte kind ("SKYCLIP1", ...), the key (8 bytes), the entry count (4);
// per entry its name length (4) and name, two numbers that say how to read its bytes (4 each: a
// clip's channels, a sprite's width and height), the byte count (8) and the bytes; last a checksum
// (8) of every byte before it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// An entry to write; its bytes are the caller's (a view: they are written from where they lie).
struct CacheEntry {
    std::string name;
    std::uint32_t first = 0;
    std::uint32_t second = 0;
    std::string_view bytes;
};

/// Where an entry's bytes go as a cache is read: given the entry's place in the names, its two numbers
/// and its byte count (never more than the file still holds), the caller answers with a buffer of
/// exactly that many bytes, or nothing to refuse the entry, and so the file.
using CacheEntrySink = std::function<std::optional<std::span<char>>(
    std::size_t index, std::uint32_t first, std::uint32_t second, std::uint64_t size)>;

/// Reads `file` entry by entry straight into the buffers `into` gives; true only when the file is
/// whole, is of this 8-character `kind`, was written under `key`, holds exactly `names` in that order
/// and every entry was taken. After false the buffers hold nothing to trust.
bool readCacheFile(const std::filesystem::path& file, std::string_view kind, std::uint64_t key,
                   std::span<const std::string> names, const CacheEntrySink& into);

/// Replaces `file` with these entries (through a new file renamed into place, the entries' bytes
/// written from where they lie); false, and nothing left behind, when it cannot be written.
bool writeCacheFile(const std::filesystem::path& file, std::string_view kind, std::uint64_t key,
                    std::span<const CacheEntry> entries);

/// Removes the partial files that a write of any cache in `directory` left behind when the game was
/// killed in the middle of it ("<cache>.part-<random>", never renamed into place). Call it only while
/// holding the folder: another game's write in progress looks the same.
void removeStaleCacheParts(const std::filesystem::path& directory);

/// A fingerprint of the running program, different for every build: its linker build ID, or else a
/// checksum of its own file; 0 when neither can be had, which callers take as "cache nothing".
std::uint64_t programFingerprint();

/// Where the key of a cache comes from (programFingerprint in the game; 0 means "cache nothing").
using CacheKeySource = std::uint64_t (*)();

} // namespace platform
