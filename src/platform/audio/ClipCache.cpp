/*
 * Stores clips as raw 16-bit samples, one cache entry each, and rebuilds them without conversion.
 * Reading offers a buffer for each entry to be filled, then moves those buffers into clips;
 * writing passes views of the clips' own memory.
 */
#include "platform/audio/ClipCache.h"

namespace platform {
namespace {

// The clips as kept, 16 bits a sample.
constexpr std::string_view kKind = "SKYCLIP2";

} // namespace

std::optional<std::vector<ClipPtr>> readClipCache(const std::filesystem::path& file, std::uint64_t key,
                                                  std::span<const std::string> names) {
    // Each clip's samples are read straight into the vector the clip then keeps.
    using Sample = std::int16_t;
    std::vector<std::vector<Sample>> samples(names.size());
    std::vector<int> channels(names.size(), 1);
    const bool read = readCacheFile(
        file, kKind, key, names,
        [&](std::size_t index, std::uint32_t first, std::uint32_t,
            std::uint64_t size) -> std::optional<std::span<char>> {
            const std::uint64_t count = size / sizeof(Sample);
            // The channel count is checked first, so the last remainder never divides by zero.
            // Eight bytes make 4 samples, or 2 stereo frames; 6 bytes make 3 samples, which pass
            // as mono but not as stereo.
            if ((first != 1 && first != 2) || size % sizeof(Sample) != 0 || count % first != 0) {
                return std::nullopt;
            }
            channels[index] = static_cast<int>(first);
            samples[index].resize(count);
            // The span points into the vector just resized, so that vector must not grow before
            // the read ends.
            return std::span<char>(reinterpret_cast<char*>(samples[index].data()), size);
        });
    if (!read) {
        return std::nullopt;
    }
    std::vector<ClipPtr> clips;
    for (std::size_t i = 0; i < names.size(); ++i) {
        clips.push_back(std::make_shared<const AudioClip>(std::move(samples[i]), channels[i]));
    }
    return clips;
}

bool writeClipCache(const std::filesystem::path& file, std::uint64_t key,
                    std::span<const std::pair<std::string, ClipPtr>> clips) {
    std::vector<CacheEntry> entries;
    for (const auto& [name, clip] : clips) {
        // Waits if the clip is still promised. The entry below only views these samples, so the
        // clip must stay alive until writeCacheFile() returns.
        const std::vector<std::int16_t>& kept = clip->kept();
        const auto* bytes = reinterpret_cast<const char*>(kept.data());
        entries.push_back({name, static_cast<std::uint32_t>(clip->channels()), 0,
                           std::string_view(bytes, kept.size() * sizeof(std::int16_t))});
    }
    return writeCacheFile(file, kKind, key, entries);
}

} // namespace platform
