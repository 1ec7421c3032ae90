// The meters behind the loudness report, checked against signals whose measures are known by hand.

#include "AudioSignals.h"

#include "platform/audio/LoudnessMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

std::vector<float> sine(double hz, double amplitude, double phase, int frames, int channels = 1) {
    std::vector<float> x(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            x[static_cast<std::size_t>(i * channels + c)] =
                static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * i / kRate + phase));
        }
    }
    return x;
}

TEST(LoudnessMeter, ReferenceToneReadsItsBroadcastLoudness) {
    // A 997 Hz sine at -20 dBFS in one channel reads -23 LUFS; the same in both channels 3 dB more; half
    // the amplitude 6 dB less.
    struct Row {
        double amplitude;
        int channels;
        double lufs;
    };
    for (const Row row : {Row{0.1, 1, -23.0}, Row{0.1, 2, -19.99}, Row{0.05, 1, -29.02}}) {
        const std::vector<float> tone = sine(997.0, row.amplitude, 0.0, kRate * 2, row.channels);
        EXPECT_NEAR(platform::LoudnessMeter::loudestWindowLufs(tone, row.channels), row.lufs, 0.1)
            << row.amplitude << " in " << row.channels;
    }
    // The weighting lets little of a deep rumble through: 20 Hz reads about 13 dB under 997 Hz.
    const double rumble = platform::LoudnessMeter::loudestWindowLufs(sine(20.0, 0.1, 0.0, kRate * 2), 1);
    EXPECT_LT(rumble, -33.0);
    EXPECT_EQ(platform::LoudnessMeter::loudestWindowLufs(std::vector<float>(kRate, 0.0f), 1), -200.0);
}

TEST(LoudnessMeter, TruePeakFindsTheCrestBetweenSamples) {
    // A quarter-rate sine sampled 45 degrees off its crests: every sample is 0.707 of the true amplitude.
    // It fades in and out over 10 ms, so the edges do not ring.
    std::vector<float> offCrest = sine(kRate / 4.0, 0.5, std::numbers::pi / 4.0, kRate / 10);
    constexpr int kFade = kRate / 100;
    for (int i = 0; i < kFade; ++i) {
        const auto fade = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / kFade));
        offCrest[static_cast<std::size_t>(i)] *= fade;
        offCrest[offCrest.size() - 1 - static_cast<std::size_t>(i)] *= fade;
    }
    EXPECT_NEAR(platform::LoudnessMeter::samplePeakDb(offCrest), 20.0 * std::log10(0.5 * std::sqrt(0.5)),
                0.01);
    EXPECT_NEAR(platform::LoudnessMeter::truePeakDb(offCrest, 1), 20.0 * std::log10(0.5), 0.05);
    // A low sine's crests sit on samples often enough that both peaks agree.
    const std::vector<float> low = sine(100.0, 0.5, 0.0, kRate / 10);
    EXPECT_NEAR(platform::LoudnessMeter::truePeakDb(low, 1), 20.0 * std::log10(0.5), 0.01);
}

TEST(LoudnessMeter, DistortionIsWhatAGainCannotExplain) {
    const std::vector<float> tone = sine(440.0, 0.5, 0.0, kRate / 2);
    std::vector<float> scaled = tone;
    std::vector<float> clipped = tone;
    std::vector<float> noisy = tone;
    for (std::size_t i = 0; i < tone.size(); ++i) {
        scaled[i] = 0.3f * tone[i];
        clipped[i] = std::clamp(tone[i], -0.25f, 0.25f);
        // A square wave at the highest frequency, 0.005 high: 37 dB under the tone's power of 0.125.
        noisy[i] = tone[i] + (i % 2 == 0 ? 0.005f : -0.005f);
    }
    EXPECT_GT(platform::LoudnessMeter::signalToDistortionDb(tone, scaled), 100.0);
    // Hard clipping at half the amplitude leaves a residue roughly 12 dB under what remains.
    EXPECT_LT(platform::LoudnessMeter::signalToDistortionDb(tone, clipped), 20.0);
    EXPECT_NEAR(platform::LoudnessMeter::signalToDistortionDb(tone, noisy), 37.0, 1.0);
}

TEST(LoudnessMeter, BandLevelsSplitAToneMixAndShortSignalsKeepTheirAttack) {
    // Half scale at 1 kHz and a tenth of scale at 6 kHz: -6 dB and -20 dB against a full-scale sine.
    struct Row {
        int frames;
        const char* what;
    };
    for (const Row row : {Row{kRate * 2, "long, windowed"}, Row{kRate / 50, "20 ms, whole"}}) {
        std::vector<float> mix = sine(1000.0, 0.5, 0.0, row.frames);
        const std::vector<float> high = sine(6000.0, 0.1, 0.3, row.frames);
        for (std::size_t i = 0; i < mix.size(); ++i) {
            mix[i] += high[i];
        }
        EXPECT_NEAR(platform::LoudnessMeter::bandLevelDb(mix, 1, 500.0, 2000.0), -6.02, 0.5) << row.what;
        EXPECT_NEAR(platform::LoudnessMeter::bandLevelDb(mix, 1, 4000.0, 8000.0), -20.0, 0.5) << row.what;
        EXPECT_LT(platform::LoudnessMeter::bandLevelDb(mix, 1, 12000.0, 24000.0), -50.0) << row.what;
    }
    // Both channels count.
    EXPECT_NEAR(platform::LoudnessMeter::bandLevelDb(sine(1000.0, 0.5, 0.0, kRate, 2), 2, 500.0, 2000.0),
                -6.02 + 3.01, 0.5);
    EXPECT_EQ(platform::LoudnessMeter::bandLevelDb(std::vector<float>(kRate, 0.0f), 1, 0.0, 24000.0), -200.0);
}

TEST(LoudnessMeter, RiseIsTheTimeToHalfTheOpeningsPeak) {
    // A 1 kHz tone behind 5 ms of silence, rising linearly over `attack` seconds.
    const auto shaped = [](double attack) {
        std::vector<float> x(static_cast<std::size_t>(kRate / 5), 0.0f);
        const std::vector<float> tone = sine(1000.0, 0.5, 0.0, kRate / 5);
        for (std::size_t i = kRate / 200; i < x.size(); ++i) {
            const double t = static_cast<double>(i - kRate / 200) / kRate;
            x[i] = static_cast<float>(tone[i] * std::min(1.0, attack > 0.0 ? t / attack : 1.0));
        }
        return x;
    };
    // Half level comes halfway up the ramp, within a cycle's quarter of the tone.
    for (const double attack : {0.0, 0.002, 0.004, 0.02}) {
        EXPECT_NEAR(platform::LoudnessMeter::riseSeconds(shaped(attack), 1), attack / 2.0, 0.0003) << attack;
    }
    EXPECT_EQ(platform::LoudnessMeter::riseSeconds(std::vector<float>(kRate, 0.0f), 1), 0.0);
}

} // namespace
