#pragma once
// Writing a file under a name nobody could have prepared: created exclusively, never through a link,
// and removed again when the write fails, so no empty or partial file is left behind.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

/// Writes all of `bytes` to a new file at `path` (never an existing name, never through a link) with
/// the given permissions, and fsyncs it when `durable`. A failed write removes the file and logs why.
bool writeNewFile(const std::filesystem::path& path, std::string_view bytes, mode_t mode,
                  bool durable = true);
/// The same for a file written as these pieces one after the other (large parts are written from
/// where they lie, never gathered into one copy first).
bool writeNewFile(const std::filesystem::path& path, std::span<const std::string_view> pieces, mode_t mode,
                  bool durable = true);

/// How many hex digits randomTag gives.
inline constexpr std::size_t kRandomTagLength = 32;

/// Thirty-two hex digits from the system's random source: part of a temporary file's name, so a link
/// planted beforehand cannot be the one opened.
std::string randomTag();

/// Renames `from` to `to` unless `to` exists (errno EEXIST then), in one step where the system
/// allows; true when renamed.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace platform
