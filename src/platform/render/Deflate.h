#pragma once
// Deflate (RFC 1951) for the game's own PNG files: a compressor that finds repeats with a hash
// chain and writes them with the fixed Huffman codes, and a decompressor for stored and
// fixed-code blocks (what our writers produce; dynamic-code blocks are reported as unreadable).

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

/// The data as one final fixed-code deflate block (no zlib header).
std::vector<std::uint8_t> deflateFixed(const std::vector<std::uint8_t>& data);

/// The data a deflate stream holds, or nothing when it is damaged, uses dynamic codes or would
/// grow past maxSize bytes.
std::optional<std::vector<std::uint8_t>> inflateSimple(const std::uint8_t* stream, std::size_t size,
                                                       std::size_t maxSize);

} // namespace platform
