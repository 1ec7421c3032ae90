// skyfling_sounds DIR: synthesises the game's clips, reports how long that took, and writes each one to
// DIR/NAME.wav (32-bit float, 48 kHz) for listening and for checks with sox.

#include "platform/audio/ClipLibrary.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

void put32(std::ofstream& out, std::uint32_t value) {
    const char bytes[4] = {static_cast<char>(value), static_cast<char>(value >> 8),
                           static_cast<char>(value >> 16), static_cast<char>(value >> 24)};
    out.write(bytes, 4);
}

void put16(std::ofstream& out, std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value), static_cast<char>(value >> 8)};
    out.write(bytes, 2);
}

bool writeWav(const std::filesystem::path& path, const platform::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    const auto channels = static_cast<std::uint16_t>(clip.channels());
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples().size() * sizeof(float));
    out.write("RIFF", 4);
    put32(out, 4 + 26 + 12 + 8 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 18);
    // Format 3: IEEE float samples, so the file holds exactly what the mixer plays.
    put16(out, 3);
    put16(out, channels);
    put32(out, platform::kAudioSampleRate);
    put32(out, platform::kAudioSampleRate * channels * 4u);
    put16(out, static_cast<std::uint16_t>(channels * 4u));
    put16(out, 32);
    // Float files carry an (empty) extension field and a sample count, as the format asks of non-PCM data.
    put16(out, 0);
    out.write("fact", 4);
    put32(out, 4);
    put32(out, static_cast<std::uint32_t>(clip.frames()));
    out.write("data", 4);
    put32(out, dataBytes);
    // Samples are written little-endian, as the machines we build on store them.
    out.write(reinterpret_cast<const char*>(clip.samples().data()), static_cast<std::streamsize>(dataBytes));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: skyfling_sounds DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const auto start = std::chrono::steady_clock::now();
    const platform::ClipLibrary library;
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("synthesised %zu clips in %.1f ms\n", library.all().size(), took.count());
    for (const auto& [name, clip] : library.all()) {
        const auto path = dir / (name + ".wav");
        if (!writeWav(path, *clip)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%-12s %6.2f s  %s\n", name.c_str(), clip->seconds(),
                    clip->channels() == 2 ? "stereo" : "mono");
    }
    return 0;
}
