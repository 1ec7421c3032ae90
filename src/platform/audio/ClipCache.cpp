#include "platform/audio/ClipCache.h"

#include <cstring>

namespace platform {
namespace {

constexpr std::string_view kKind = "SKYCLIP1";

} // namespace

std::optional<std::vector<ClipPtr>> readClipCache(const std::filesystem::path& file, std::uint64_t key,
                                                  std::span<const std::string> names) {
    const auto cache = readCacheFile(file, kKind, key, names);
    if (!cache) {
        return std::nullopt;
    }
    std::vector<ClipPtr> clips;
    for (const CacheContents::Entry& entry : cache->entries) {
        const std::size_t count = entry.bytes.size() / sizeof(float);
        if ((entry.first != 1 && entry.first != 2) || entry.bytes.size() % sizeof(float) != 0 ||
            count % entry.first != 0) {
            return std::nullopt;
        }
        std::vector<float> samples(count);
        std::memcpy(samples.data(), entry.bytes.data(), entry.bytes.size());
        clips.push_back(entry.first == 1 ? AudioClip::mono(std::move(samples))
                                         : AudioClip::stereo(std::move(samples)));
    }
    return clips;
}

bool writeClipCache(const std::filesystem::path& file, std::uint64_t key,
                    std::span<const std::pair<std::string, ClipPtr>> clips) {
    std::vector<CacheEntry> entries;
    for (const auto& [name, clip] : clips) {
        const auto* bytes = reinterpret_cast<const char*>(clip->samples().data());
        entries.push_back({name, static_cast<std::uint32_t>(clip->channels()), 0,
                           std::string_view(bytes, clip->samples().size() * sizeof(float))});
    }
    return writeCacheFile(file, kKind, key, entries);
}

} // namespace platform
