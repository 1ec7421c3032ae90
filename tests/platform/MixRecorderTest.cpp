// The device that keeps the mix for measuring: it pulls the mixer's output at the game's pace, notes
// where each sound starts in it, keeps the limiter's gain, and writes it all out and reads it back.

#include "AudioSignals.h"
#include "TestSupport.h"

#include "platform/audio/MixRecorder.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr double kFrameSeconds = 1.0 / 120.0;

// The first frame of the left channel that is not silent, or -1.
long long firstSound(const std::vector<float>& stereo) {
    for (std::size_t i = 0; i < stereo.size(); i += 2) {
        if (stereo[i] != 0.0f) {
            return static_cast<long long>(i / 2);
        }
    }
    return -1;
}

TEST(MixRecorder, KeepsTheMixAtTheGamesPaceAndNotesWhereEachSoundIsHeard) {
    platform::Mixer mixer;
    platform::MixRecorder recorder(mixer);
    platform::AudioSource source =
        mixer.createSource({.clip = constantClip(0.25f, kRate / 10), .playOnCreation = false});
    // Three game frames of silence, the sound started during the fourth, then five more.
    for (int frame = 0; frame < 3; ++frame) {
        recorder.advance(kFrameSeconds);
    }
    source.play();
    recorder.notePlay("Knock", 2, 1.25f, -0.5f);
    for (int frame = 0; frame < 5; ++frame) {
        recorder.advance(kFrameSeconds);
    }
    const platform::RecordedMix& mix = recorder.mix();
    ASSERT_EQ(mix.stereo.size(), 2u * 8u * kRate / 120u);
    ASSERT_EQ(mix.plays.size(), 1u);
    const platform::RecordedPlay& play = mix.plays.front();
    EXPECT_EQ(play.name, "Knock");
    EXPECT_EQ(play.take, 2);
    EXPECT_FLOAT_EQ(play.pitch, 1.25f);
    EXPECT_FLOAT_EQ(play.pan, -0.5f);
    // Heard from the noted frame on: after the three silent frames and the limiter's delay.
    EXPECT_EQ(play.frame, 3 * kRate / 120 + kLatency);
    EXPECT_EQ(firstSound(mix.stereo), play.frame);
    // A quiet sound: the limiter leaves it alone, one gain a millisecond.
    EXPECT_EQ(mix.limiterGain.size(), 8u * 1000u / 120u);
    EXPECT_TRUE(
        std::all_of(mix.limiterGain.begin(), mix.limiterGain.end(), [](float g) { return g == 1.0f; }));
}

TEST(MixRecorder, KeepsHowDeepTheLimiterPulls) {
    platform::Mixer mixer;
    platform::MixRecorder recorder(mixer);
    // Two sines at the limiter's ceiling, together twice it, for a tenth of a second: it pulls 6 dB while
    // they last. (A clip holds no sample beyond full scale.)
    std::vector<float> tone(kRate / 10);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        tone[i] =
            platform::PeakLimiter::kCeiling *
            static_cast<float>(std::sin(2.0 * 3.14159265358979 * 1000.0 * static_cast<double>(i) / kRate));
    }
    const platform::ClipPtr clip = platform::AudioClip::mono(tone);
    platform::AudioSource loud = mixer.createSource({.clip = clip});
    platform::AudioSource louder = mixer.createSource({.clip = clip});
    for (int frame = 0; frame < 120; ++frame) {
        recorder.advance(kFrameSeconds);
    }
    const std::vector<float>& gains = recorder.mix().limiterGain;
    const float deepest = *std::min_element(gains.begin(), gains.end());
    EXPECT_NEAR(deepest, 0.5f, 0.01f);
    // Recovered by the end, nine tenths of a second on.
    EXPECT_GT(gains.back(), 0.999f);
}

TEST(MixRecorder, WritesTheMixOutAndReadsItBack) {
    const testsupport::ScratchDir dir("mix-recorder");
    platform::RecordedMix mix;
    mix.stereo = {0.5f, -0.5f, 0.25f, 0.0f, -1.0f, 1.0f};
    mix.limiterGain = {1.0f, 0.75f};
    mix.plays = {{12, "Hit", 1, 1.03f, 0.25f}, {480, "Combo2", 0, 1.0f, -0.1f}};
    const auto folder = dir.path() / "session";
    ASSERT_TRUE(platform::writeRecordedMix(mix, folder));
    const std::optional<platform::RecordedMix> back = platform::readRecordedMix(folder);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->stereo, mix.stereo);
    EXPECT_EQ(back->limiterGain, mix.limiterGain);
    ASSERT_EQ(back->plays.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(back->plays[i].frame, mix.plays[i].frame);
        EXPECT_EQ(back->plays[i].name, mix.plays[i].name);
        EXPECT_EQ(back->plays[i].take, mix.plays[i].take);
        EXPECT_FLOAT_EQ(back->plays[i].pitch, mix.plays[i].pitch);
        EXPECT_FLOAT_EQ(back->plays[i].pan, mix.plays[i].pan);
    }
    // The limiter's gains are a file of a thousand values a second.
    const std::optional<platform::WavData> gains = platform::readWav(folder / "limiter.wav");
    ASSERT_TRUE(gains);
    EXPECT_EQ(gains->rate, 1000);

    // A cut-off mix, and a play line that is not whole, are refused.
    std::filesystem::resize_file(folder / "mix.wav", std::filesystem::file_size(folder / "mix.wav") - 4);
    EXPECT_FALSE(platform::readRecordedMix(folder));
    ASSERT_TRUE(platform::writeRecordedMix(mix, folder));
    std::ofstream(folder / "plays.txt", std::ios::app) << "960 Jump\n";
    EXPECT_FALSE(platform::readRecordedMix(folder));
}

} // namespace
