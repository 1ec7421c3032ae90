#pragma once
// Moving a file of the data folder out of the way without losing it: a key file nobody can read as a
// value, a lock file that is no plain file. The next write then makes a fresh file in its place.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Renames `from` to stem + extension, or with a counter after the stem, never over an existing name.
std::optional<std::filesystem::path>
renameToFreeName(const std::filesystem::path& from, const std::string& stem, std::string_view extension = {});

/// Renames the file at `path` (a link, a pipe, a directory, another user's, too large) to
/// "<file>.unreadable-<seconds>" and logs why it could not be read (`reason`) and where it went.
void moveUnreadableAside(const std::filesystem::path& path, const std::string& reason);

} // namespace platform
