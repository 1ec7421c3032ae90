// The cache file format as read and written in parts: entries straight into the caller's buffers,
// and never anything from a file that is not whole.

#include "platform/storage/CacheFile.h"
#include "platform/storage/FileRead.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using testsupport::readRaw;
using testsupport::ScratchDir;

constexpr std::string_view kCacheKind = "TESTKIND";

// Names and sizes of odd lengths, so no field starts on a multiple of eight, and an empty entry.
const std::vector<std::string> kCacheNames = {"a", "three", "nothing", "seventeen-bytes"};
const std::vector<std::string> kCacheBytes = {"x", "abcdefghijk", "", std::string(17, '\x7f') + "tail"};

std::vector<platform::CacheEntry> cacheEntries() {
    std::vector<platform::CacheEntry> out;
    for (std::size_t i = 0; i < kCacheNames.size(); ++i) {
        out.push_back({kCacheNames[i], static_cast<std::uint32_t>(i), 100 + static_cast<std::uint32_t>(i),
                       kCacheBytes[i]});
    }
    return out;
}

// Reads `file` into strings; what the sink was asked for, entry by entry, goes to `asked`.
struct CacheRead {
    bool ok = false;
    std::vector<std::string> bytes;
    std::vector<std::uint64_t> asked;
};

CacheRead readCacheBack(const std::filesystem::path& file, std::uint64_t key = 9) {
    CacheRead read;
    read.bytes.resize(kCacheNames.size());
    read.ok = platform::readCacheFile(file, kCacheKind, key, kCacheNames,
                                      [&read](std::size_t index, std::uint32_t first, std::uint32_t second,
                                              std::uint64_t size) -> std::optional<std::span<char>> {
                                          read.asked.push_back(size);
                                          if (first != index || second != 100 + index) {
                                              return std::nullopt;
                                          }
                                          read.bytes[index].resize(size);
                                          return std::span<char>(read.bytes[index].data(), size);
                                      });
    return read;
}

TEST(CacheFile, EntriesWrittenInPartsReadBackWholeUnderTheirKey) {
    ScratchDir dir("cachefile");
    const auto file = dir.path() / "cache.bin";
    ASSERT_TRUE(platform::writeCacheFile(file, kCacheKind, 9, cacheEntries()));
    const CacheRead read = readCacheBack(file);
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.bytes, kCacheBytes);
    EXPECT_FALSE(readCacheBack(file, 10).ok);
    // Only the finished file is left, never the part it was written as.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(CacheFile, AFileCutShortAnywhereIsNeverTaken) {
    ScratchDir dir("cachefile");
    const auto file = dir.path() / "cache.bin";
    ASSERT_TRUE(platform::writeCacheFile(file, kCacheKind, 9, cacheEntries()));
    const std::string whole = readRaw(file);
    // As a crash in the middle of a write would leave it, at every length.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << whole.substr(0, length);
        EXPECT_FALSE(readCacheBack(file).ok) << "cut at " << length << " of " << whole.size();
    }
}

TEST(CacheFile, ASizeLargerThanTheFileIsRefusedBeforeAnythingIsAskedForIt) {
    ScratchDir dir("cachefile");
    const auto file = dir.path() / "cache.bin";
    ASSERT_TRUE(platform::writeCacheFile(file, kCacheKind, 9, cacheEntries()));
    std::string bytes = readRaw(file);
    // The first entry's byte count: after the kind, key and count (20 bytes), its name's length and
    // name (5) and its two numbers (8).
    const std::uint64_t huge = std::uint64_t{1} << 40;
    bytes.replace(33, 8, reinterpret_cast<const char*>(&huge), 8);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
    const CacheRead read = readCacheBack(file);
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.asked.empty()) << "asked for " << read.asked.front() << " bytes";
}

TEST(CacheFile, AnEntryTheReaderRefusesRefusesTheFile) {
    ScratchDir dir("cachefile");
    const auto file = dir.path() / "cache.bin";
    std::vector<platform::CacheEntry> odd = cacheEntries();
    odd[2].first = 77;
    ASSERT_TRUE(platform::writeCacheFile(file, kCacheKind, 9, odd));
    const CacheRead read = readCacheBack(file);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.asked.size(), 3u);
}

TEST(CacheFile, OnlyARegularFileWithinTheLimitIsRead) {
    ScratchDir dir("cachefile");
    const auto pipe = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // A FIFO nobody writes to never makes the reader wait.
    EXPECT_EQ(platform::RegularFileReader(pipe, 100).status(), platform::FileRead::Status::NotRegular);
    EXPECT_FALSE(readCacheBack(pipe).ok);
    const auto file = dir.path() / "ten";
    std::ofstream(file, std::ios::binary) << "0123456789";
    EXPECT_EQ(platform::RegularFileReader(file, 9).status(), platform::FileRead::Status::TooLarge);
    platform::RegularFileReader reader(file, 10);
    ASSERT_TRUE(reader.ok());
    EXPECT_EQ(reader.size(), 10u);
    std::string part(6, '\0');
    EXPECT_TRUE(reader.read(part));
    EXPECT_EQ(part, "012345");
    // Past the end: the rest is not enough, and nothing after it is read.
    EXPECT_FALSE(reader.read(part));
    EXPECT_FALSE(reader.read(std::span<char>(part.data(), 1)));
    EXPECT_EQ(platform::RegularFileReader(dir.path() / "missing", 10).status(),
              platform::FileRead::Status::Missing);
}

} // namespace

TEST(CacheFile, PartialFilesAKillLeftBehindAreRemovedAndNothingElse) {
    const ScratchDir dir("cache-parts");
    const std::string tag = "0123456789abcdef0123456789abcdef";
    const std::vector<std::string> stale = {"sounds-cache.bin.part-" + tag, "sprites-cache.bin.part-" + tag};
    const std::vector<std::string> kept = {"sounds-cache.bin", "save.pref", "notes.part-1",
                                           "sounds-cache.bin.part-" + tag + "0",
                                           "save.pref.part-" + tag + ".txt"};
    for (const auto* names : {&stale, &kept}) {
        for (const std::string& name : *names) {
            std::ofstream(dir.path() / name) << "bytes";
        }
    }
    // A directory of that name is nobody's partial file.
    std::filesystem::create_directory(dir.path() / ("music-cache.bin.part-" + tag));
    platform::removeStaleCacheParts(dir.path());
    for (const std::string& name : stale) {
        EXPECT_FALSE(std::filesystem::exists(dir.path() / name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_EQ(readRaw(dir.path() / name), "bytes") << name;
    }
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ("music-cache.bin.part-" + tag)));
}

TEST(CacheFile, AnEntryOfNoBytesThatLieNowhereIsWrittenAndReadBack) {
    ScratchDir dir("cache-empty");
    const auto file = dir.path() / "cache.bin";
    // An empty vector's bytes have no address at all.
    const std::vector<float> none;
    const std::vector<platform::CacheEntry> entries = {
        {"nothing", 1, 0, std::string_view(reinterpret_cast<const char*>(none.data()), 0)},
        {"some", 1, 0, "abcd"}};
    ASSERT_TRUE(platform::writeCacheFile(file, kCacheKind, 7, entries));
    const std::vector<std::string> names = {"nothing", "some"};
    std::vector<float> emptyInto;
    std::string someInto(4, '\0');
    EXPECT_TRUE(platform::readCacheFile(file, kCacheKind, 7, names,
                                        [&](std::size_t index, std::uint32_t, std::uint32_t,
                                            std::uint64_t size) -> std::optional<std::span<char>> {
                                            if (index == 0) {
                                                return std::span<char>(
                                                    reinterpret_cast<char*>(emptyInto.data()), size);
                                            }
                                            return std::span<char>(someInto.data(), size);
                                        }));
    EXPECT_EQ(someInto, "abcd");
}
