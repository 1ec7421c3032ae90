#pragma once
// Reads and writes PNG files of 8-bit RGBA pixels. The plain writer stores its image data
// uncompressed (deflate's stored blocks), which is fastest for screenshots taken mid-game; the
// compact writer filters and compresses. The reader takes what these writers produce (and reports
// anything else, such as dynamic deflate codes, as unreadable), which is what screenshot checks need.

#include "platform/render/Pixmap.h"

#include <filesystem>
#include <optional>

namespace platform {

/// Writes the image; false when the file cannot be written.
bool writePng(const std::filesystem::path& path, const Pixmap& image);
/// Writes the image compressed (rows filtered, deflate with fixed codes): slower to write, several
/// times smaller for screenshots; for pictures that are kept, such as the contact sheet.
bool writeCompactPng(const std::filesystem::path& path, const Pixmap& image);

/// The image of a file this game wrote, or nothing for a missing, damaged or foreign file.
std::optional<Pixmap> readPng(const std::filesystem::path& path);

} // namespace platform
