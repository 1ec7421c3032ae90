#include "platform/audio/AudioDevice.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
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

} // namespace
