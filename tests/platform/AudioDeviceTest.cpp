#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/PeakLimiter.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/core/Log.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(AudioDevice, MutedRunsUseTheNullDeviceAndSayWhy) {
    std::vector<std::string> lines;
    platform::setLogToStderr(false);
    platform::Mixer mixer;
    std::unique_ptr<platform::AudioDevice> device;
    {
        platform::LogListener listener([&](std::string_view line) { lines.emplace_back(line); });
        device = platform::AudioDevice::open(mixer, true);
    }
    platform::setLogToStderr(true);
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->audible());
    EXPECT_EQ(device->describe(), "null");
    EXPECT_EQ(lines, (std::vector<std::string>{"Sound is off: muted, mixing without an audio device"}));
}

TEST(AudioDevice, NullDeviceKeepsPlaybackMovingWithTheClock) {
    platform::Mixer mixer;
    platform::NullAudioDevice device(mixer);
    // A tenth of a second of sound.
    platform::AudioSource source = mixer.createSource(
        {.clip = platform::AudioClip::mono(std::vector<float>(platform::kAudioSampleRate / 10, 0.1f))});
    // Frame times that do not divide the rate evenly must still add up.
    for (int frame = 0; frame < 11; ++frame) {
        device.advance(1.0 / 120.0);
    }
    EXPECT_TRUE(source.isPlaying());
    device.advance(1.0 / 120.0);
    device.advance(0.001);
    EXPECT_FALSE(source.isPlaying());
}

// Sets an environment variable for the life of the object (SDL picks its audio driver from the environment).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        old_ = had_ ? old : "";
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

TEST(AudioDevice, WithoutAnyDeviceTheGameFallsBackToSilence) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    std::vector<std::string> lines;
    platform::setLogToStderr(false);
    platform::Mixer mixer;
    std::unique_ptr<platform::AudioDevice> device;
    {
        platform::LogListener listener([&](std::string_view line) { lines.emplace_back(line); });
        device = platform::AudioDevice::open(mixer, false);
    }
    platform::setLogToStderr(true);
    EXPECT_FALSE(device->audible());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("No audio device could be opened (", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("): sound is off"), std::string::npos) << lines[0];
}

TEST(AudioDevice, SdlDevicePlaysTheMixThroughItsOwnThread) {
    // SDL's disk driver is a real output device that writes what it is fed to a file.
    const testsupport::ScratchDir dir("sdl-audio");
    const std::filesystem::path file = dir.path() / "out.raw";
    const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    const ScopedEnv path("SDL_DISKAUDIOFILE", file.string());
    platform::Mixer mixer;
    std::string error;
    auto device = platform::SdlAudioDevice::open(mixer, error);
    ASSERT_NE(device, nullptr) << error;
    EXPECT_TRUE(device->audible());
    std::vector<float> stereo(2 * 4800, 0.0f);
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        stereo[i] = 0.25f;
        stereo[i + 1] = -0.5f;
    }
    platform::AudioSource source = mixer.createSource({.clip = platform::AudioClip::stereo(stereo)});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (source.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(source.isPlaying());
    // The clip's last frames are still inside the master limiter's look-ahead; a silent clip that long
    // played after it pushes them out to the device.
    platform::AudioSource flush = mixer.createSource({.clip = platform::AudioClip::stereo(std::vector<float>(
                                                          2 * platform::PeakLimiter::kLatencyFrames, 0.0f))});
    while (flush.isPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(flush.isPlaying());
    device.reset();

    std::ifstream in(file, std::ios::binary);
    std::vector<float> written;
    float sample = 0.0f;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
        written.push_back(sample);
    }
    // The clip arrives whole and in order, wherever in the stream the first block caught it.
    const auto first = std::find(written.begin(), written.end(), 0.25f);
    ASSERT_NE(first, written.end());
    const std::size_t start = static_cast<std::size_t>(first - written.begin());
    ASSERT_GE(written.size(), start + stereo.size());
    for (std::size_t i = 0; i < stereo.size(); ++i) {
        ASSERT_EQ(written[start + i], stereo[i]) << "sample " << i;
    }
}

} // namespace
