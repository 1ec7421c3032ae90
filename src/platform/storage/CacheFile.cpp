#include "platform/storage/CacheFile.h"

#include "platform/core/Log.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/NewFile.h"
#include "platform/storage/PersistStorage.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#if __has_include(<link.h>)
#include <link.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {
namespace {

constexpr std::size_t kKindLength = 8;
// Far above what the game's caches take (about 18 MB of sounds), far below what could hurt to read.
constexpr std::size_t kMaxCacheBytes = 64u << 20;
constexpr std::size_t kMaxProgramBytes = 512u << 20;
constexpr std::uint32_t kMaxNameLength = 64;
// A cache is written to "<cache>.part-<random tag>" and renamed into place once whole.
const std::string kPartInfix = ".part-";

static_assert(std::endian::native == std::endian::little, "caches are written in this machine's byte order");

// A fast 64-bit checksum, eight bytes at a time: it catches a cut or damaged file, not an attacker
// (the worst a forged file can do is give the game other sounds or sprites). Fed in parts of any
// size, it comes out as if it had been given the whole at once.
class Checksum {
public:
    explicit Checksum(std::uint64_t size) : h_(0x9E3779B97F4A7C15ull ^ size) {}

    void add(std::string_view bytes) {
        // An entry of no bytes may have no address either (an empty vector's), which memcpy may not see.
        if (bytes.empty()) {
            return;
        }
        if (pending_ > 0) {
            const std::size_t take = std::min(bytes.size(), sizeof word_ - pending_);
            std::memcpy(word_ + pending_, bytes.data(), take);
            pending_ += take;
            bytes.remove_prefix(take);
            if (pending_ < sizeof word_) {
                return;
            }
            mixWord(word_);
            pending_ = 0;
        }
        std::size_t at = 0;
        for (; at + 8 <= bytes.size(); at += 8) {
            mixWord(bytes.data() + at);
        }
        pending_ = bytes.size() - at;
        std::memcpy(word_, bytes.data() + at, pending_);
    }

    std::uint64_t finish() const {
        std::uint64_t h = h_;
        for (std::size_t at = 0; at < pending_; ++at) {
            h = (h ^ static_cast<unsigned char>(word_[at])) * 0x100000001B3ull;
        }
        h ^= h >> 33;
        return h * 0xC4CEB9FE1A85EC53ull;
    }

private:
    void mixWord(const char* bytes) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, 8);
        h_ = (h_ ^ word) * 0xFF51AFD7ED558CCDull;
        h_ ^= h_ >> 29;
    }

    std::uint64_t h_;
    char word_[8] = {};
    std::size_t pending_ = 0;
};

#ifndef __EMSCRIPTEN__
// Of the program's own bytes; the browser's page hashes them itself.
std::uint64_t checksum(std::string_view bytes) {
    Checksum sum(bytes.size());
    sum.add(bytes);
    return sum.finish();
}
#endif

template <class T> void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads a cache's fields in order, each into the checksum, failing (for good) at the first that would
// run past the bytes before the checksum.
class Reader {
public:
    Reader(RegularFileReader& file, std::uint64_t body) : file_(file), left_(body), sum_(body) {}

    template <class T> bool get(T& value) {
        char bytes[sizeof value];
        if (!get(std::span<char>(bytes, sizeof bytes))) {
            return false;
        }
        std::memcpy(&value, bytes, sizeof value);
        return true;
    }
    bool get(std::span<char> into) {
        if (!ok_ || left_ < into.size() || !file_.read(into)) {
            return ok_ = false;
        }
        left_ -= into.size();
        sum_.add(std::string_view(into.data(), into.size()));
        return true;
    }
    std::uint64_t left() const { return left_; }
    // Whether every byte before the checksum was read, and the checksum after them matches.
    bool checked() {
        std::uint64_t stored = 0;
        if (!ok_ || left_ != 0 ||
            !file_.read(std::span<char>(reinterpret_cast<char*>(&stored), sizeof stored))) {
            return false;
        }
        return stored == sum_.finish();
    }

private:
    RegularFileReader& file_;
    std::uint64_t left_;
    Checksum sum_;
    bool ok_ = true;
};

} // namespace

bool readCacheFile(const std::filesystem::path& file, std::string_view kind, std::uint64_t key,
                   std::span<const std::string> names, const CacheEntrySink& into) {
    RegularFileReader read(file, kMaxCacheBytes);
    if (kind.size() != kKindLength || !read.ok() || read.size() < kKindLength + 2 * sizeof key) {
        return false;
    }
    Reader in(read, read.size() - sizeof(std::uint64_t));
    char fileKind[kKindLength];
    std::uint64_t fileKey = 0;
    std::uint32_t count = 0;
    if (!in.get(std::span<char>(fileKind)) || std::string_view(fileKind, kKindLength) != kind ||
        !in.get(fileKey) || !in.get(count) || fileKey != key || count != names.size()) {
        return false;
    }
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string& expected = names[index];
        std::uint32_t nameLength = 0;
        char name[kMaxNameLength];
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        std::uint64_t size = 0;
        if (!in.get(nameLength) || nameLength != expected.size() || nameLength > kMaxNameLength ||
            !in.get(std::span<char>(name, nameLength)) || std::string_view(name, nameLength) != expected ||
            !in.get(first) || !in.get(second) || !in.get(size) || size > in.left()) {
            return false;
        }
        const std::optional<std::span<char>> bytes = into(index, first, second, size);
        if (!bytes || bytes->size() != size || !in.get(*bytes)) {
            return false;
        }
    }
    return in.checked();
}

bool writeCacheFile(const std::filesystem::path& file, std::string_view kind, std::uint64_t key,
                    std::span<const CacheEntry> entries) {
    if (kind.size() != kKindLength) {
        return false;
    }
    // The file as pieces: our own small headers between views of the entries' bytes, so that a cache of
    // many megabytes is written without ever being copied whole.
    std::string head(kind);
    put(head, key);
    put(head, static_cast<std::uint32_t>(entries.size()));
    std::vector<std::string> entryHeads;
    entryHeads.reserve(entries.size());
    for (const CacheEntry& entry : entries) {
        std::string& part = entryHeads.emplace_back();
        put(part, static_cast<std::uint32_t>(entry.name.size()));
        part += entry.name;
        put(part, entry.first);
        put(part, entry.second);
        put(part, static_cast<std::uint64_t>(entry.bytes.size()));
    }
    std::vector<std::string_view> pieces{head};
    std::uint64_t size = head.size();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        pieces.push_back(entryHeads[i]);
        pieces.push_back(entries[i].bytes);
        size += entryHeads[i].size() + entries[i].bytes.size();
    }
    Checksum sum(size);
    for (const std::string_view piece : pieces) {
        sum.add(piece);
    }
    std::string tail;
    put(tail, sum.finish());
    pieces.push_back(tail);
    // No fsync: a cache cut short by a crash fails its checksum and is made again.
    const std::filesystem::path temp = file.string() + kPartInfix + randomTag();
    if (!writeNewFile(temp, pieces, 0644, false)) {
        return false;
    }
    if (std::rename(temp.c_str(), file.c_str()) != 0) {
        log("Could not keep the cache " + file.string() + ": " + std::strerror(errno));
        std::remove(temp.c_str());
        return false;
    }
    persistStorage();
    return true;
}

void removeStaleCacheParts(const std::filesystem::path& directory) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        const std::size_t infix = name.rfind(kPartInfix);
        const bool part =
            infix != std::string::npos && name.size() - infix - kPartInfix.size() == kRandomTagLength &&
            name.find_first_not_of("0123456789abcdef", infix + kPartInfix.size()) == std::string::npos;
        if (part && !entry.is_directory(error)) {
            std::filesystem::remove(entry.path(), error);
            log("Removed " + entry.path().string() + ", a cache a stopped game never finished writing");
        }
    }
}

namespace {

#ifndef __EMSCRIPTEN__
// The linker's build ID of the running program (a hash of everything it linked), read from the
// program's notes in memory: no file to read, so it costs nothing at start-up. Nothing when it was
// linked without one.
std::optional<std::uint64_t> buildIdFingerprint() {
#if __has_include(<link.h>)
    std::optional<std::uint64_t> found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int {
            auto& id = *static_cast<std::optional<std::uint64_t>*>(data);
            for (int i = 0; i < info->dlpi_phnum && !id; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                if (segment.p_type != PT_NOTE) {
                    continue;
                }
                const std::size_t align = segment.p_align == 8 ? 8 : 4;
                const auto padded = [align](std::size_t size) { return (size + align - 1) / align * align; };
                const auto* at = reinterpret_cast<const char*>(info->dlpi_addr + segment.p_vaddr);
                std::size_t left = segment.p_memsz;
                while (left >= sizeof(ElfW(Nhdr))) {
                    ElfW(Nhdr) note;
                    std::memcpy(&note, at, sizeof note);
                    const std::size_t name = padded(note.n_namesz);
                    const std::size_t total = sizeof note + name + padded(note.n_descsz);
                    if (total > left) {
                        break;
                    }
                    if (note.n_type == NT_GNU_BUILD_ID && note.n_namesz == 4 &&
                        std::memcmp(at + sizeof note, "GNU", 4) == 0 && note.n_descsz > 0) {
                        id = checksum(std::string_view(at + sizeof note + name, note.n_descsz));
                        break;
                    }
                    at += total;
                    left -= total;
                }
            }
            // The first object is the program itself; the libraries after it are not ours.
            return 1;
        },
        &found);
    return found;
#else
    return std::nullopt;
#endif
}
#endif

} // namespace

std::uint64_t programFingerprint() {
#ifdef __EMSCRIPTEN__
    // The page hashes the program's bytes as it loads them (web/index.html): two 32-bit halves.
    const auto half = [](int which) {
        return static_cast<std::uint32_t>(
            EM_ASM_INT({ return Module.programFingerprint ? Module.programFingerprint[$0] : 0; }, which));
    };
    const std::uint64_t id = (std::uint64_t{half(0)} << 32) | half(1);
    return id != 0 ? id | 1u : 0;
#else
    // Never 0, so that a readable program always has a key.
    if (const auto id = buildIdFingerprint()) {
        return *id | 1u;
    }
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
    return whole ? checksum(bytes) | 1u : 0;
#endif
}

} // namespace platform
