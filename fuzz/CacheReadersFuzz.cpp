// libFuzzer target: the readers of the caches the game keeps in its data folder (its sounds and its
// sprites) must neither crash nor hang on any bytes, and take only what a whole cache holds. The
// input is either a file to read as it is, or clips to cache: those read back bit for bit, and the
// same file with any one byte changed, or cut short anywhere, is refused.

#include "ScratchFolder.h"
#include "platform/audio/ClipCache.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteId.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kKey = 0x5EED5EED5EED5EEDull;
constexpr int kSpriteSide = 2;
const std::vector<std::string> kClipNames = {"hit", "hit/2", "music"};

const std::filesystem::path& cacheFile() {
    static const ScratchFolder folder("cache");
    static const std::filesystem::path file = folder.path() / "cache.bin";
    return file;
}

void writeFile(const std::string& bytes) {
    std::ofstream(cacheFile(), std::ios::binary | std::ios::trunc) << bytes;
}

std::string readFile() {
    std::ifstream in(cacheFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whatever the readers take from the file as it is must be what a cache can hold.
void readAsItIs() {
    if (const auto clips = platform::readClipCache(cacheFile(), kKey, kClipNames)) {
        for (const platform::ClipPtr& clip : *clips) {
            if ((clip->channels() != 1 && clip->channels() != 2) ||
                static_cast<std::size_t>(clip->frames()) * static_cast<std::size_t>(clip->channels()) !=
                    clip->samples().size()) {
                std::abort();
            }
        }
    }
    if (const auto sprites = platform::readSpriteCache(kSpriteSide, cacheFile(), kKey)) {
        if (sprites->size() != static_cast<std::size_t>(platform::kSpriteCount)) {
            std::abort();
        }
        for (const platform::Pixmap& sprite : *sprites) {
            if (sprite.width != kSpriteSide || sprite.height != kSpriteSide ||
                sprite.rgba.size() != static_cast<std::size_t>(kSpriteSide * kSpriteSide * 4)) {
                std::abort();
            }
        }
    }
}

// Clips made of the input's bytes: a byte of channels and length for each, then its samples.
std::vector<std::pair<std::string, platform::ClipPtr>> clipsOf(std::span<const std::uint8_t> bytes) {
    std::vector<std::pair<std::string, platform::ClipPtr>> clips;
    for (const std::string& name : kClipNames) {
        const std::uint8_t head = bytes.empty() ? 0 : bytes.front();
        bytes = bytes.subspan(bytes.empty() ? 0 : 1);
        const std::size_t channels = (head & 1u) + 1;
        const std::size_t frames = std::min<std::size_t>(head >> 1, bytes.size() / sizeof(float) / channels);
        std::vector<float> samples(frames * channels);
        if (!samples.empty()) {
            std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        }
        bytes = bytes.subspan(samples.size() * sizeof(float));
        clips.emplace_back(name, channels == 1 ? platform::AudioClip::mono(std::move(samples))
                                               : platform::AudioClip::stereo(std::move(samples)));
    }
    return clips;
}

void writeAndReadBack(std::span<const std::uint8_t> input) {
    if (input.size() < 4) {
        return;
    }
    const auto clips = clipsOf(input.subspan(4));
    if (!platform::writeClipCache(cacheFile(), kKey, clips)) {
        std::abort();
    }
    const auto read = platform::readClipCache(cacheFile(), kKey, kClipNames);
    if (!read || read->size() != clips.size()) {
        std::abort();
    }
    for (std::size_t i = 0; i < clips.size(); ++i) {
        const auto& wrote = clips[i].second->samples();
        const auto& got = (*read)[i]->samples();
        if ((*read)[i]->channels() != clips[i].second->channels() || got.size() != wrote.size() ||
            (!got.empty() && std::memcmp(got.data(), wrote.data(), got.size() * sizeof(float)) != 0)) {
            std::abort();
        }
    }
    // One byte changed, or the file cut short, where the input says: never taken.
    std::string file = readFile();
    const std::size_t at = (std::size_t{input[1]} << 8 | input[2]) % file.size();
    if (input[3] % 2 == 0) {
        file[at] = static_cast<char>(file[at] ^ static_cast<char>(input[3] | 1));
    } else {
        file.resize(at);
    }
    writeFile(file);
    if (platform::readClipCache(cacheFile(), kKey, kClipNames)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    if (!input.empty() && input[0] == 'W') {
        writeAndReadBack(input);
    } else {
        writeFile(std::string(reinterpret_cast<const char*>(data), size));
        readAsItIs();
    }
    return 0;
}
