#pragma once
// Reads and writes PNG files of 8-bit RGBA pixels. The writer stores its image data uncompressed
// (deflate's stored blocks), which every PNG reader accepts; the reader takes exactly what the
// writer produces (and reports anything else as unreadable), which is what screenshot checks need.

#include "platform/render/Pixmap.h"

#include <filesystem>
#include <optional>

namespace platform {

/// Writes the image; false when the file cannot be written.
bool writePng(const std::filesystem::path& path, const Pixmap& image);

/// The image of a file this game wrote, or nothing for a missing, damaged or foreign file.
std::optional<Pixmap> readPng(const std::filesystem::path& path);

} // namespace platform
