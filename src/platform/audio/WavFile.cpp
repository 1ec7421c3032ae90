#include "platform/audio/WavFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

// The fixed header writeWav writes: RIFF, a format chunk of 18 bytes, a fact chunk, then the data chunk.
constexpr std::size_t kHeaderBytes = 12 + 8 + 18 + 12 + 8;
// Format 3: IEEE float samples, so the file holds exactly what the mixer plays.
constexpr std::uint16_t kFloatFormat = 3;

void put16(std::uint8_t* at, std::uint16_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::uint8_t* at, std::uint32_t value) {
    put16(at, static_cast<std::uint16_t>(value));
    put16(at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::uint32_t get32(const std::uint8_t* at) {
    return static_cast<std::uint32_t>(at[0]) | static_cast<std::uint32_t>(at[1]) << 8 |
           static_cast<std::uint32_t>(at[2]) << 16 | static_cast<std::uint32_t>(at[3]) << 24;
}

std::uint16_t get16(const std::uint8_t* at) {
    return static_cast<std::uint16_t>(at[0] | at[1] << 8);
}

} // namespace

bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int rate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
    const auto frameBytes = static_cast<std::uint16_t>(channels * 4);
    std::array<std::uint8_t, kHeaderBytes> header{};
    std::uint8_t* at = header.data();
    std::memcpy(at, "RIFF", 4);
    put32(at + 4, static_cast<std::uint32_t>(kHeaderBytes - 8) + dataBytes);
    std::memcpy(at + 8, "WAVEfmt ", 8);
    put32(at + 16, 18);
    put16(at + 20, kFloatFormat);
    put16(at + 22, static_cast<std::uint16_t>(channels));
    put32(at + 24, static_cast<std::uint32_t>(rate));
    put32(at + 28, static_cast<std::uint32_t>(rate) * frameBytes);
    put16(at + 32, frameBytes);
    put16(at + 34, 32);
    // Float files carry an (empty) extension field and a frame count, as the format asks of non-PCM data.
    put16(at + 36, 0);
    std::memcpy(at + 38, "fact", 4);
    put32(at + 42, 4);
    put32(at + 46, static_cast<std::uint32_t>(samples.size() / static_cast<std::size_t>(channels)));
    std::memcpy(at + 50, "data", 4);
    put32(at + 54, dataBytes);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    // Samples are written little-endian, as the machines we build on store them.
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
    return static_cast<bool>(out);
}

std::optional<WavData> readWav(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<std::uint8_t, kHeaderBytes> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()))) {
        return std::nullopt;
    }
    const std::uint8_t* at = header.data();
    WavData wav;
    wav.channels = get16(at + 22);
    wav.rate = static_cast<int>(get32(at + 24));
    const std::uint32_t dataBytes = get32(at + 54);
    if (std::memcmp(at, "RIFF", 4) != 0 || std::memcmp(at + 8, "WAVEfmt ", 8) != 0 ||
        get16(at + 20) != kFloatFormat || get16(at + 34) != 32 || std::memcmp(at + 50, "data", 4) != 0 ||
        (wav.channels != 1 && wav.channels != 2) || wav.rate <= 0 || dataBytes % (4u * wav.channels) != 0) {
        return std::nullopt;
    }
    // A count of more samples than the file holds is refused before anything is allocated for it.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size < kHeaderBytes + dataBytes) {
        return std::nullopt;
    }
    wav.samples.resize(dataBytes / 4);
    if (!in.read(reinterpret_cast<char*>(wav.samples.data()), static_cast<std::streamsize>(dataBytes))) {
        return std::nullopt;
    }
    return wav;
}

} // namespace platform
