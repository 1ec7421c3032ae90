#include "platform/storage/CacheFile.h"

#include "platform/core/Log.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/NewFile.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

constexpr std::size_t kKindLength = 8;
// Far above what the game's caches take (about 18 MB of sounds), far below what could hurt to read.
constexpr std::size_t kMaxCacheBytes = 64u << 20;
constexpr std::size_t kMaxProgramBytes = 512u << 20;
constexpr std::uint32_t kMaxNameLength = 64;

static_assert(std::endian::native == std::endian::little, "caches are written in this machine's byte order");

// A fast 64-bit checksum, eight bytes at a time: it catches a cut or damaged file, not an attacker
// (the worst a forged file can do is give the game other sounds or sprites).
std::uint64_t checksum(const char* data, std::size_t size) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ size;
    std::size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, data + at, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    for (; at < size; ++at) {
        h = (h ^ static_cast<unsigned char>(data[at])) * 0x100000001B3ull;
    }
    h ^= h >> 33;
    return h * 0xC4CEB9FE1A85EC53ull;
}

template <class T> void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads the fields of a cache in order, failing (for good) at the first that would run past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    template <class T> bool get(T& value) {
        if (!ok_ || bytes_.size() - at_ < sizeof value) {
            return ok_ = false;
        }
        std::memcpy(&value, bytes_.data() + at_, sizeof value);
        at_ += sizeof value;
        return true;
    }
    bool get(std::string_view& part, std::uint64_t length) {
        if (!ok_ || bytes_.size() - at_ < length) {
            return ok_ = false;
        }
        part = bytes_.substr(at_, length);
        at_ += length;
        return true;
    }
    bool atEnd() const { return ok_ && at_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

} // namespace

std::optional<CacheContents> readCacheFile(const std::filesystem::path& file, std::string_view kind,
                                           std::uint64_t key, std::span<const std::string> names) {
    FileRead read = readRegularFile(file, kMaxCacheBytes);
    if (kind.size() != kKindLength || !read.ok() || read.contents.size() < kKindLength + 2 * sizeof key) {
        return std::nullopt;
    }
    CacheContents contents{std::move(read.contents), {}};
    const std::string_view all = contents.file;
    const std::string_view body = all.substr(0, all.size() - sizeof(std::uint64_t));
    std::uint64_t stored = 0;
    std::memcpy(&stored, all.data() + body.size(), sizeof stored);
    if (body.substr(0, kKindLength) != kind || stored != checksum(body.data(), body.size())) {
        return std::nullopt;
    }
    Reader in(body.substr(kKindLength));
    std::uint64_t fileKey = 0;
    std::uint32_t count = 0;
    if (!in.get(fileKey) || !in.get(count) || fileKey != key || count != names.size()) {
        return std::nullopt;
    }
    for (const std::string& expected : names) {
        CacheContents::Entry& entry = contents.entries.emplace_back();
        std::uint32_t nameLength = 0;
        std::string_view name;
        std::uint64_t size = 0;
        if (!in.get(nameLength) || nameLength > kMaxNameLength || !in.get(name, nameLength) ||
            name != expected || !in.get(entry.first) || !in.get(entry.second) || !in.get(size) ||
            !in.get(entry.bytes, size)) {
            return std::nullopt;
        }
    }
    if (!in.atEnd()) {
        return std::nullopt;
    }
    return contents;
}

bool writeCacheFile(const std::filesystem::path& file, std::string_view kind, std::uint64_t key,
                    std::span<const CacheEntry> entries) {
    if (kind.size() != kKindLength) {
        return false;
    }
    std::size_t size = kKindLength + sizeof key + sizeof(std::uint32_t) + sizeof(std::uint64_t);
    for (const CacheEntry& entry : entries) {
        size += entry.name.size() + entry.bytes.size() + 3 * sizeof(std::uint32_t) + sizeof(std::uint64_t);
    }
    std::string out(kind);
    out.reserve(size);
    put(out, key);
    put(out, static_cast<std::uint32_t>(entries.size()));
    for (const CacheEntry& entry : entries) {
        put(out, static_cast<std::uint32_t>(entry.name.size()));
        out += entry.name;
        put(out, entry.first);
        put(out, entry.second);
        put(out, static_cast<std::uint64_t>(entry.bytes.size()));
        out += entry.bytes;
    }
    put(out, checksum(out.data(), out.size()));
    // No fsync: a cache cut short by a crash fails its checksum and is made again.
    const std::filesystem::path temp = file.string() + ".part-" + randomTag();
    if (!writeNewFile(temp, out, 0644, false)) {
        return false;
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        log("Could not keep the cache " + file.string() + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

std::uint64_t programFingerprint() {
    // The file the process runs from, even when a newer build has been put in its place since.
    std::FILE* self = std::fopen("/proc/self/exe", "rb");
    if (self == nullptr) {
        return 0;
    }
    std::string bytes;
    char chunk[1 << 16];
    std::size_t n = 0;
    while (bytes.size() <= kMaxProgramBytes && (n = std::fread(chunk, 1, sizeof chunk, self)) > 0) {
        bytes.append(chunk, n);
    }
    const bool whole = std::ferror(self) == 0 && bytes.size() <= kMaxProgramBytes && !bytes.empty();
    std::fclose(self);
    // Never 0, so that a readable program always has a key.
    return whole ? checksum(bytes.data(), bytes.size()) | 1u : 0;
}

} // namespace platform
