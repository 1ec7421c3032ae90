#pragma once
// Sound in a WAV file of 32-bit float samples, the format the mixer works in: for listening to the clips
// and to a recorded mix, and for reading a recorded mix back to measure it.

#include <filesystem>
#include <optional>
#include <vector>

namespace platform {

/// Interleaved float samples with their channel count and rate.
struct WavData {
    std::vector<float> samples;
    int channels = 1;
    int rate = 0;
};

/// Writes the samples (whole frames of `channels`) as an IEEE-float WAV file; false when it cannot.
bool writeWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels, int rate);

/// Reads a file writeWav wrote; nothing for a file of another format, a short one or none.
std::optional<WavData> readWav(const std::filesystem::path& path);

} // namespace platform
