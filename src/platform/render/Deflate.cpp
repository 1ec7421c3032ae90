/*
 * Turns bytes into a deflate bit stream and back. On the way in, deflateFixed searches chains of
 * earlier positions that share a three-byte hash, then sends a literal or a length and distance
 * through BitWriter. On the way out, inflateSimple pulls bits from BitReader block by block and
 * rebuilds repeats from the output so far. Both directions share the base and extra-bit tables and
 * must agree on bit order: plain numbers go lowest bit first, Huffman codes highest bit first.
 */
#include "platform/render/Deflate.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Lengths 3..258 and distances 1..32768 as base plus extra bits (RFC 1951, 3.2.5).
constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                        33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kWindow = 32768;
constexpr int kHashBits = 15;
// How many earlier places with the same three bytes are tried: enough for screenshots, where most
// repeats are long runs of one colour or the row above.
constexpr int kChainTries = 24;

// Bits fill each byte from its lowest bit upwards, and a byte moves to the output once its eighth
// bit is in. finish() must come last, because it gives the buffer away.
class BitWriter {
public:
    void put(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            putBit((value >> i) & 1u);
        }
    }
    // Huffman codes go most significant bit first.
    void putCode(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            putBit((code >> i) & 1u);
        }
    }
    Bytes finish() {
        // A part-filled byte goes out with its unused high bits zero; on a byte boundary nothing
        // is left to add.
        if (used_ > 0) {
            out_.push_back(current_);
        }
        return std::move(out_);
    }

private:
    void putBit(std::uint32_t bit) {
        current_ = static_cast<std::uint8_t>(current_ | (bit << used_));
        if (++used_ == 8) {
            out_.push_back(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    Bytes out_;
    std::uint8_t current_ = 0;
    int used_ = 0;
};

// The fixed literal/length code of a symbol 0..287.
void putLiteral(BitWriter& bits, int symbol) {
    // Symbol 65 becomes 0x71 in 8 bits, 144 becomes 0x190 in 9 and 256 becomes 0 in 7.
    // getLiteral() undoes the same four ranges, so the two must change together.
    if (symbol < 144) {
        bits.putCode(static_cast<std::uint32_t>(0x30 + symbol), 8);
    } else if (symbol < 256) {
        bits.putCode(static_cast<std::uint32_t>(0x190 + symbol - 144), 9);
    } else if (symbol < 280) {
        bits.putCode(static_cast<std::uint32_t>(symbol - 256), 7);
    } else {
        bits.putCode(static_cast<std::uint32_t>(0xc0 + symbol - 280), 8);
    }
}

// Expects a length of 3 to 258 and a distance of 1 to 32768; anything smaller would give a table
// index of -1.
void putMatch(BitWriter& bits, int length, int distance) {
    // The last base not above the length is the one to use. Length 20 falls on base 19 at index
    // 12, so symbol 269 goes out, then the remainder 1 in two extra bits.
    const int li = static_cast<int>(std::upper_bound(kLengthBase.begin(), kLengthBase.end(), length) -
                                    kLengthBase.begin()) -
                   1;
    putLiteral(bits, 257 + li);
    bits.put(static_cast<std::uint32_t>(length - kLengthBase[li]), kLengthExtra[li]);
    // Distance 100 falls on base 97 at index 13, followed by the remainder 3 in five extra bits.
    const int di =
        static_cast<int>(std::upper_bound(kDistBase.begin(), kDistBase.end(), distance) - kDistBase.begin()) -
        1;
    bits.putCode(static_cast<std::uint32_t>(di), 5);
    bits.put(static_cast<std::uint32_t>(distance - kDistBase[di]), kDistExtra[di]);
}

// Reads three bytes, so the caller must have that many left. The shift keeps the top 15 bits of
// the product, an index that fits the 32768 entries of head. Different triples can share a hash,
// which is why candidates are still compared byte by byte.
std::uint32_t hash3(const std::uint8_t* p) {
    const std::uint32_t v = p[0] | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
    return (v * 2654435761u) >> (32 - kHashBits);
}

// Reads from memory it does not own, so the stream must outlive it. Past the end it yields zeros
// and sets a flag that stays set, which lets a caller read several fields and test failed() once
// before using them.
class BitReader {
public:
    BitReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool failed() const { return failed_; }
    std::size_t bytePosition() const { return (bit_ + 7) / 8; }
    void alignToByte() { bit_ = (bit_ + 7) / 8 * 8; }
    std::uint32_t get(int count) {
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i) {
            v |= bit() << i;
        }
        return v;
    }
    std::uint32_t bit() {
        if (bit_ / 8 >= size_) {
            failed_ = true;
            return 0;
        }
        const std::uint32_t b = (data_[bit_ / 8] >> (bit_ % 8)) & 1u;
        ++bit_;
        return b;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t bit_ = 0;
    bool failed_ = false;
};

// Reads one symbol of the fixed literal/length code.
int getLiteral(BitReader& bits) {
    std::uint32_t code = 0;
    for (int length = 1; length <= 9; ++length) {
        code = (code << 1) | bits.bit();
        // Longer codes have at least 0x18 in their first seven bits, so a value up to 0x17 is
        // already a complete code.
        if (length == 7 && code <= 0x17) {
            return static_cast<int>(256 + code);
        }
        if (length == 8 && code >= 0x30 && code <= 0xbf) {
            return static_cast<int>(code - 0x30);
        }
        if (length == 8 && code >= 0xc0 && code <= 0xc7) {
            return static_cast<int>(280 + code - 0xc0);
        }
        if (length == 9 && code >= 0x190) {
            return static_cast<int>(144 + code - 0x190);
        }
    }
    return -1;
}

} // namespace

Bytes deflateFixed(const Bytes& data) {
    BitWriter bits;
    bits.put(1, 1); // final block
    bits.put(1, 2); // fixed codes
    const int n = static_cast<int>(data.size());
    // The newest position for each hash is in head, and previous links a position to the one
    // before it with the same hash; -1 ends a chain.
    std::vector<int> head(std::size_t{1} << kHashBits, -1);
    std::vector<int> previous(data.size(), -1);
    const auto insert = [&](int at) {
        // The last two positions have no three bytes left to hash and stay out of the chains.
        if (at + kMinMatch <= n) {
            const std::uint32_t h = hash3(&data[static_cast<std::size_t>(at)]);
            previous[static_cast<std::size_t>(at)] = head[h];
            head[h] = at;
        }
    };
    int at = 0;
    while (at < n) {
        int bestLength = 0;
        int bestDistance = 0;
        if (at + kMinMatch <= n) {
            const int limit = std::min(kMaxMatch, n - at);
            int candidate = head[hash3(&data[static_cast<std::size_t>(at)])];
            // A chain runs from newest to oldest, so the first candidate beyond the window ends
            // the search.
            for (int tries = 0; candidate >= 0 && at - candidate <= kWindow && tries < kChainTries; ++tries) {
                int length = 0;
                // The comparison may run on into the bytes being matched. Of ten equal bytes, the
                // first goes out as a literal and the other nine as one match of length 9 and
                // distance 1.
                while (length < limit && data[static_cast<std::size_t>(candidate + length)] ==
                                             data[static_cast<std::size_t>(at + length)]) {
                    ++length;
                }
                // Only a strictly longer match replaces the best one, so the nearest of equal
                // matches wins.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = at - candidate;
                    if (length == limit) {
                        break;
                    }
                }
                candidate = previous[static_cast<std::size_t>(candidate)];
            }
        }
        if (bestLength >= kMinMatch) {
            putMatch(bits, bestLength, bestDistance);
            // Positions inside the match are entered too, so that later repeats can begin there.
            for (int i = 0; i < bestLength; ++i) {
                insert(at + i);
            }
            at += bestLength;
        } else {
            putLiteral(bits, data[static_cast<std::size_t>(at)]);
            insert(at);
            ++at;
        }
    }
    // Symbol 256 ends the block. For empty input it directly follows the three header bits, giving
    // the bytes 0x03 0x00.
    putLiteral(bits, 256);
    return bits.finish();
}

std::optional<Bytes> inflateSimple(const std::uint8_t* stream, std::size_t size, std::size_t maxSize) {
    BitReader bits(stream, size);
    // Where the reader's bits start in the stream; a stored block restarts it after its bytes.
    std::size_t base = 0;
    Bytes out;
    bool last = false;
    while (!last) {
        last = bits.get(1) != 0;
        const std::uint32_t type = bits.get(2);
        if (bits.failed()) {
            return std::nullopt;
        }
        if (type == 0) {
            // A stored block continues at the next whole byte with its length and the length's
            // complement, low byte first: length 5 comes with the check 0xfffa.
            bits.alignToByte();
            const std::size_t at = base + bits.bytePosition();
            if (at + 4 > size) {
                return std::nullopt;
            }
            const std::size_t length = stream[at] | (std::size_t{stream[at + 1]} << 8);
            const std::size_t check = stream[at + 2] | (std::size_t{stream[at + 3]} << 8);
            if ((length ^ 0xffffu) != check || at + 4 + length > size || out.size() + length > maxSize) {
                return std::nullopt;
            }
            out.insert(out.end(), stream + at + 4, stream + at + 4 + length);
            base = at + 4 + length;
            bits = BitReader(stream + base, size - base);
            continue;
        }
        if (type != 1) {
            return std::nullopt;
        }
        for (;;) {
            const int symbol = getLiteral(bits);
            // Missing bits read as zeros, and seven zeros are the end-of-block code, so without
            // the failed() test a cut-off stream would look complete. Symbols 286 and 287 have
            // codes but no entry in the length tables.
            if (bits.failed() || symbol < 0 || symbol > 285) {
                return std::nullopt;
            }
            if (symbol < 256) {
                if (out.size() >= maxSize) {
                    return std::nullopt;
                }
                out.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) {
                break;
            }
            const int li = symbol - 257;
            const int length = kLengthBase[static_cast<std::size_t>(li)] +
                               static_cast<int>(bits.get(kLengthExtra[static_cast<std::size_t>(li)]));
            std::uint32_t di = 0;
            for (int i = 0; i < 5; ++i) {
                di = (di << 1) | bits.bit();
            }
            // Five bits reach 31, but the table ends at index 29.
            if (di >= kDistBase.size()) {
                return std::nullopt;
            }
            const int distance = kDistBase[di] + static_cast<int>(bits.get(kDistExtra[di]));
            // The distance must not reach back before the first output byte, and the whole copy
            // must fit before any of it is added.
            if (bits.failed() || static_cast<std::size_t>(distance) > out.size() ||
                out.size() + static_cast<std::size_t>(length) > maxSize) {
                return std::nullopt;
            }
            const std::size_t from = out.size() - static_cast<std::size_t>(distance);
            // Copying one byte at a time lets the source overlap the bytes being added: distance 1
            // with length 9 repeats the last byte nine times.
            for (int i = 0; i < length; ++i) {
                out.push_back(out[from + static_cast<std::size_t>(i)]);
            }
        }
    }
    return out;
}

} // namespace platform
