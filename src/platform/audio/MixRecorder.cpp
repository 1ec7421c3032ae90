/*
 * Renders a mixer's output as time passes and keeps it in memory, then stores such a recording as
 * a folder of two WAV files and a text list, or loads it back. Plays are stamped by how much has
 * been rendered so far, so a play must be noted before the advance that renders its start.
 */
#include "platform/audio/MixRecorder.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {

MixRecorder::MixRecorder(Mixer& mixer) : mixer_(mixer) {}

void MixRecorder::advance(double seconds) {
    const int due = clock_.framesDue(seconds);
    if (due == 0) {
        return;
    }
    const std::size_t at = mix_.stereo.size();
    // Growing may move the samples, so the pointer for the mixer is taken only afterwards.
    mix_.stereo.resize(at + 2 * static_cast<std::size_t>(due));
    gains_.resize(static_cast<std::size_t>(due));
    mixer_.render(mix_.stereo.data() + at, due, gains_.data());
    for (const float gain : gains_) {
        openGain_ = std::min(openGain_, gain);
        // The open millisecond carries over between calls: at 48 kHz, 100 frames complete two
        // gains and leave 4 frames waiting.
        if (++openFrames_ == RecordedMix::kGainFrames) {
            mix_.limiterGain.push_back(openGain_);
            openGain_ = 1.0f;
            openFrames_ = 0;
        }
    }
}

void MixRecorder::notePlay(std::string_view name, int take, float pitch, float pan) {
    // Two samples make a frame, and the limiter's delay is added because the sound comes out that
    // much later.
    const auto rendered = static_cast<long long>(mix_.stereo.size() / 2);
    mix_.plays.push_back({rendered + PeakLimiter::kLatencyFrames, std::string(name), take, pitch, pan});
}

bool writeRecordedMix(const RecordedMix& mix, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::ofstream plays(folder / "plays.txt");
    for (const RecordedPlay& play : mix.plays) {
        plays << play.frame << ' ' << play.name << ' ' << play.take << ' ' << play.pitch << ' ' << play.pan
              << '\n';
    }
    // Closing flushes, so a failed write shows in the stream's state tested next.
    plays.close();
    return static_cast<bool>(plays) && writeWav(folder / "mix.wav", mix.stereo, 2, kAudioSampleRate) &&
           writeWav(folder / "limiter.wav", mix.limiterGain, 1, kAudioSampleRate / RecordedMix::kGainFrames);
}

std::optional<RecordedMix> readRecordedMix(const std::filesystem::path& folder) {
    std::optional<WavData> stereo = readWav(folder / "mix.wav");
    std::optional<WavData> gains = readWav(folder / "limiter.wav");
    std::ifstream plays(folder / "plays.txt");
    if (!stereo || stereo->channels != 2 || !gains || gains->channels != 1 || !plays) {
        return std::nullopt;
    }
    RecordedMix mix{std::move(stereo->samples), std::move(gains->samples), {}};
    for (std::string line; std::getline(plays, line);) {
        std::istringstream fields(line);
        RecordedPlay play;
        // Fields are split at white space, so a name must contain none to be read back.
        if (!(fields >> play.frame >> play.name >> play.take >> play.pitch >> play.pan)) {
            return std::nullopt;
        }
        mix.plays.push_back(std::move(play));
    }
    return mix;
}

} // namespace platform
