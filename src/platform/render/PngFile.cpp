/*
 * Turns a Pixmap into the bytes of a PNG file and back. Writing goes from filteredRows, which puts
 * a filter type before each row, through storedBlocks or deflateFixed into a zlib stream, then
 * through putChunk into a file built whole in memory. Reading runs the other way: the chunks are
 * walked and their CRCs checked, the IDAT payloads joined and inflated, and the rows unfiltered
 * from the top down. filtered and unfilter must keep the same predictors, or written files no
 * longer read back to the same pixels.
 */
#include "platform/render/PngFile.h"

#include "platform/render/Deflate.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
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

// Works a byte at a time through a table built on the first call. The value is inverted on entry
// and again on return, so passing an earlier result as crc continues that checksum over more data.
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
    // Reducing after each byte keeps both sums below 65521, so b fits the upper 16 bits and a the
    // lower. The single byte 1 gives a = 2 and b = 2, hence 0x00020002; empty data gives 1.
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
    // The bytes are widened before shifting because a plain int would overflow for a first byte of
    // 0x80 or more. The caller must have checked that four bytes are there.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

void putChunk(Bytes& out, std::string_view type, const Bytes& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // The length field counts the data alone, while the CRC covers type and data but not the
    // length. The start is kept as an index because the inserts may move the buffer.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    putBigEndian(out, crc32(out.data() + typeAt, out.size() - typeAt));
}

} // namespace

namespace {

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For a = 10, b = 20, c =
// 12 the estimate is 18, the distances are 8, 2 and 6, and the result is 20.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// The filtered byte of filter type f at column i of a row, given the row above (bytes per pixel 4).
std::uint8_t filtered(int f, const std::uint8_t* row, const std::uint8_t* above, std::size_t i) {
    const int x = row[i];
    // Four bytes back is the same channel of the pixel to the left. Neighbours beyond the left or
    // top border count as 0, and unfilter must treat them alike.
    const int a = i >= 4 ? row[i - 4] : 0;
    const int b = above != nullptr ? above[i] : 0;
    const int c = i >= 4 && above != nullptr ? above[i - 4] : 0;
    switch (f) {
    case 1:
        // The differences wrap modulo 256, and unfilter's addition wraps back: x = 10 with a = 20
        // is stored as 246, and 246 + 20 = 266 becomes 10 again.
        return static_cast<std::uint8_t>(x - a);
    case 2:
        return static_cast<std::uint8_t>(x - b);
    case 3:
        return static_cast<std::uint8_t>(x - (a + b) / 2);
    case 4:
        return static_cast<std::uint8_t>(x - paeth(a, b, c));
    default:
        return static_cast<std::uint8_t>(x);
    }
}

// Undoes filter type f on a row in place; false for an unknown filter.
bool unfilter(int f, std::uint8_t* row, const std::uint8_t* above, std::size_t rowBytes) {
    if (f < 0 || f > 4) {
        return false;
    }
    // Must run left to right, since row[i - 4] has to be restored already when it serves as a
    // predictor. For the same reason the row above must have been unfiltered first.
    for (std::size_t i = 0; i < rowBytes; ++i) {
        const int a = i >= 4 ? row[i - 4] : 0;
        const int b = above != nullptr ? above[i] : 0;
        const int c = i >= 4 && above != nullptr ? above[i - 4] : 0;
        const int predicted = f == 1 ? a : f == 2 ? b : f == 3 ? (a + b) / 2 : f == 4 ? paeth(a, b, c) : 0;
        row[i] = static_cast<std::uint8_t>(row[i] + predicted);
    }
    return true;
}

// The image's rows, each after its filter type byte: always type 0, or per row the type whose
// output looks smallest (the usual sum of bytes taken as signed).
Bytes filteredRows(const Pixmap& image, bool choose) {
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    Bytes raw;
    raw.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height));
    Bytes candidate(rowBytes);
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &image.rgba[image.offset(0, y)];
        const std::uint8_t* above = y > 0 ? &image.rgba[image.offset(0, y - 1)] : nullptr;
        int best = 0;
        if (choose) {
            // A negative cost means that no filter has been tried yet. The strict comparison below
            // keeps the lowest type on a tie, so an all-zero first row stays at type 0.
            long bestCost = -1;
            for (int f = 0; f <= 4; ++f) {
                long cost = 0;
                for (std::size_t i = 0; i < rowBytes; ++i) {
                    // As signed values 255 counts as 1 and 128 as 128, so small differences are
                    // cheap in both directions.
                    cost += std::abs(static_cast<std::int8_t>(filtered(f, row, above, i)));
                }
                if (bestCost < 0 || cost < bestCost) {
                    bestCost = cost;
                    best = f;
                }
            }
        }
        raw.push_back(static_cast<std::uint8_t>(best));
        for (std::size_t i = 0; i < rowBytes; ++i) {
            candidate[i] = filtered(best, row, above, i);
        }
        raw.insert(raw.end(), candidate.begin(), candidate.end());
    }
    return raw;
}

Bytes storedBlocks(const Bytes& raw) {
    Bytes out;
    // The test for at == 0 lets empty input still yield one final block of length 0, as a deflate
    // stream must end with a final block. 70000 bytes become a block of 65535 and a last one of
    // 4465.
    for (std::size_t at = 0; at < raw.size() || at == 0; at += kStoredBlockMax) {
        const std::size_t length = std::min(kStoredBlockMax, raw.size() - at);
        const bool last = at + length >= raw.size();
        // Bit 0 marks the final block and the two zero bits after it mean stored. The rest of the
        // byte is padding, and as the blocks are whole bytes, the next header starts on a byte
        // boundary.
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length & 0xffu));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length is followed by its complement, both low byte first: 4465 is 0x1171, so the
        // four bytes are 71 11 8e ee.
        out.push_back(static_cast<std::uint8_t>(~length & 0xffu));
        out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xffu));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                   raw.begin() + static_cast<std::ptrdiff_t>(at + length));
        if (last) {
            break;
        }
    }
    return out;
}

bool writeFile(const std::filesystem::path& path, const Pixmap& image, const Bytes& raw, bool compress) {
    Bytes zlib{0x78, 0x01};
    const Bytes blocks = compress ? deflateFixed(raw) : storedBlocks(raw);
    zlib.insert(zlib.end(), blocks.begin(), blocks.end());
    // The checksum is taken over the filtered rows before compression, not over the blocks, and
    // closes the zlib stream.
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
    // A failed open is reported here too: the stream stays in its failed state and the write does
    // nothing.
    return static_cast<bool>(out);
}

} // namespace

bool writePng(const std::filesystem::path& path, const Pixmap& image) {
    return writeFile(path, image, filteredRows(image, false), false);
}

bool writeCompactPng(const std::filesystem::path& path, const Pixmap& image) {
    return writeFile(path, image, filteredRows(image, true), true);
}

std::optional<Pixmap> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that cannot be opened reads as empty and also ends here. The size is tested first so
    // that the comparison stays within the bytes read.
    if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
        return std::nullopt;
    }
    Pixmap image;
    Bytes zlib;
    // A chunk takes 12 bytes besides its payload: length, type and CRC, four each. The walk stops
    // once fewer than that remain.
    for (std::size_t at = kSignature.size(); at + 12 <= file.size();) {
        const std::uint32_t length = getBigEndian(&file[at]);
        // Has to come before the CRC check, which reads the payload and the four bytes after it.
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
            // Accepts just the layout writeFile produces. A size too large for int turns negative
            // and fails the <= 0 tests, and the 16384 cap keeps the expected size below at no more
            // than 65537 * 16384 = 1073758208 bytes.
            if (data[8] != 8 || data[9] != 6 || data[12] != 0 || image.width <= 0 || image.height <= 0 ||
                image.width > 16384 || image.height > 16384) {
                return std::nullopt;
            }
        } else if (type == "IDAT") {
            // The image data may be split over several IDAT chunks, which form one zlib stream
            // when joined in file order.
            zlib.insert(zlib.end(), data, data + length);
        }
        at += 12 + length;
    }
    // A width of 0 means no usable IHDR was met. Six bytes are the least a zlib stream can have
    // around its blocks: two of header and four of checksum.
    if (image.width == 0 || zlib.size() < 6) {
        return std::nullopt;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    const std::size_t expected = (rowBytes + 1) * static_cast<std::size_t>(image.height);
    std::optional<Bytes> raw = inflateSimple(zlib.data() + 2, zlib.size() - 2, expected);
    // The exact size lets the row loop index raw without further checks. A 2 by 3 image needs (8 +
    // 1) * 3 = 27 bytes.
    if (!raw || raw->size() != expected) {
        return std::nullopt;
    }
    image.rgba.resize(rowBytes * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::size_t rowAt = static_cast<std::size_t>(y) * (rowBytes + 1);
        std::uint8_t* row = &image.rgba[image.offset(0, y)];
        std::copy_n(raw->begin() + static_cast<std::ptrdiff_t>(rowAt + 1), rowBytes, row);
        // Points into the finished image, where the previous pass has already restored that row.
        const std::uint8_t* above = y > 0 ? &image.rgba[image.offset(0, y - 1)] : nullptr;
        if (!unfilter((*raw)[rowAt], row, above, rowBytes)) {
            return std::nullopt;
        }
    }
    return image;
}

} // namespace platform
