#include "platform/render/PngFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace platform {

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Largest payload of one stored deflate block.
constexpr std::size_t kStoredBlockMax = 65535;

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) {
        crc = table[(crc ^ data[i]) & 0xffu] ^ (crc >> 8);
    }
    return ~crc;
}

std::uint32_t adler32(const Bytes& data) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void putBigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::uint32_t getBigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out.data() + typeAt, out.size() - typeAt));
}

} // namespace

bool writePng(const std::filesystem::path& path, const Pixmap& image) {
    // Each row starts with filter type 0 (none).
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    Bytes raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        const auto row = image.rgba.begin() + static_cast<std::ptrdiff_t>(image.offset(0, y));
        raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }

    Bytes zlib{0x78, 0x01};
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kStoredBlockMax) {
        const std::size_t length = std::min(kStoredBlockMax, raw.size() - at);
        const bool last = at + length >= raw.size();
        zlib.push_back(last ? 1 : 0);
        zlib.push_back(static_cast<std::uint8_t>(length & 0xffu));
        zlib.push_back(static_cast<std::uint8_t>(length >> 8));
        zlib.push_back(static_cast<std::uint8_t>(~length & 0xffu));
        zlib.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xffu));
        zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                    raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        if (last) {
            break;
        }
    }
    putBigEndian(zlib, adler32(raw));

    Bytes header;
    putBigEndian(header, static_cast<std::uint32_t>(image.width));
    putBigEndian(header, static_cast<std::uint32_t>(image.height));
    // 8 bits per channel, colour type 6 (RGBA), deflate, adaptive filtering, no interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});

    Bytes file(kSignature.begin(), kSignature.end());
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", zlib);
    putChunk(file, "IEND", {});

    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

std::optional<Pixmap> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        return std::nullopt;
    }
    Pixmap image;
    Bytes zlib;
    for (std::size_t at = kSignature.size(); at + 12 <= file.size();) {
        const std::uint32_t length = getBigEndian(&file[at]);
        if (at + 12 + length > file.size()) {
            return std::nullopt;
        }
        const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const std::uint8_t* data = &file[at + 8];
        if (crc32(&file[at + 4], length + 4) != getBigEndian(data + length)) {
            return std::nullopt;
        }
        if (type == "IHDR" && length == 13) {
            image.width = static_cast<int>(getBigEndian(data));
            image.height = static_cast<int>(getBigEndian(data + 4));
            if (data[8] != 8 || data[9] != 6 || data[12] != 0 || image.width <= 0 || image.height <= 0 ||
                image.width > 16384 || image.height > 16384) {
                return std::nullopt;
            }
        } else if (type == "IDAT") {
            zlib.insert(zlib.end(), data, data + length);
        }
        at += 12 + length;
    }
    if (image.width == 0 || zlib.size() < 6) {
        return std::nullopt;
    }
    Bytes raw;
    std::size_t at = 2;
    bool last = false;
    while (!last) {
        if (at + 5 > zlib.size() || (zlib[at] & 0x06u) != 0) {
            // Only stored blocks are understood.
            return std::nullopt;
        }
        last = (zlib[at] & 1u) != 0;
        const std::size_t length = zlib[at + 1] | (std::size_t{zlib[at + 2]} << 8);
        const std::size_t check = zlib[at + 3] | (std::size_t{zlib[at + 4]} << 8);
        if ((length ^ 0xffffu) != check || at + 5 + length > zlib.size()) {
            return std::nullopt;
        }
        raw.insert(raw.end(), zlib.begin() + static_cast<std::ptrdiff_t>(at + 5),
                   zlib.begin() + static_cast<std::ptrdiff_t>(at + 5 + length));
        at += 5 + length;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    if (raw.size() != (rowBytes + 1) * static_cast<std::size_t>(image.height)) {
        return std::nullopt;
    }
    image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::size_t rowAt = static_cast<std::size_t>(y) * (rowBytes + 1);
        if (raw[rowAt] != 0) {
            return std::nullopt;
        }
        std::copy_n(raw.begin() + static_cast<std::ptrdiff_t>(rowAt + 1), rowBytes,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(image.offset(0, y)));
    }
    return image;
}

} // namespace platform
