/*
 * Converts between clips and the entries of a cache file: reading has readCacheFile fill one float
 * buffer per name and then wraps the buffers as clips, while writing passes views of the clips'
 * samples to writeCacheFile. Both directions use the same kind tag, and the channel count travels
 * as an entry's first number.
 */
#include "platform/audio/ClipCache.h"

namespace platform {
namespace {

constexpr std::string_view kKind = "SKYCLIP1";

} // namespace

std::optional<std::vector<ClipPtr>> readClipCache(const std::filesystem::path& file, std::uint64_t key,
                                                  std::span<const std::string> names) {
    // Each clip's samples are read straight into the vector the clip then keeps.
    std::vector<std::vector<float>> samples(names.size());
    std::vector<int> channels(names.size(), 1);
    const bool read =
        readCacheFile(file, kKind, key, names,
                      [&](std::size_t index, std::uint32_t first, std::uint32_t,
                          std::uint64_t size) -> std::optional<std::span<char>> {
                          const std::uint64_t count = size / sizeof(float);
                          // Only whole frames of mono or stereo floats are accepted: 12 bytes make
                          // 3 floats, fine for mono but refused for stereo, where 16 bytes make 2
                          // frames.
                          if ((first != 1 && first != 2) || size % sizeof(float) != 0 || count % first != 0) {
                              return std::nullopt;
                          }
                          channels[index] = static_cast<int>(first);
                          // Must precede data(), since resizing can move the buffer the returned
                          // span points into.
                          samples[index].resize(count);
                          return std::span<char>(reinterpret_cast<char*>(samples[index].data()), size);
                      });
    if (!read) {
        return std::nullopt;
    }
    std::vector<ClipPtr> clips;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The check above lets only 1 or 2 through, so whatever is not mono is stereo.
        clips.push_back(channels[i] == 1 ? AudioClip::mono(std::move(samples[i]))
                                         : AudioClip::stereo(std::move(samples[i])));
    }
    return clips;
}

bool writeClipCache(const std::filesystem::path& file, std::uint64_t key,
                    std::span<const std::pair<std::string, ClipPtr>> clips) {
    std::vector<CacheEntry> entries;
    for (const auto& [name, clip] : clips) {
        const auto* bytes = reinterpret_cast<const char*>(clip->samples().data());
        // The view borrows the clip's samples, so the clips must outlive the write below.
        entries.push_back({name, static_cast<std::uint32_t>(clip->channels()), 0,
                           std::string_view(bytes, clip->samples().size() * sizeof(float))});
    }
    return writeCacheFile(file, kKind, key, entries);
}

} // namespace platform
