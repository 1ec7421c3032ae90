#pragma once
// Reads and writes PNG files of 8-bit RGBA pixels through libpng: written compressed at zlib's usual
// level (a 1280x720 screenshot in a few tens of kilobytes), read from any PNG a person or a tool may
// hand over, converted to the same RGBA rows.

#include "platform/render/Pixmap.h"

#include <filesystem>
#include <optional>

namespace platform {

/// Writes the image; false when the file cannot be written.
bool writePng(const std::filesystem::path& path, const Pixmap& image);

/// The image of a PNG file as RGBA, or nothing for a missing, damaged or oversized file (a side over
/// 16384 pixels).
std::optional<Pixmap> readPng(const std::filesystem::path& path);

} // namespace platform
