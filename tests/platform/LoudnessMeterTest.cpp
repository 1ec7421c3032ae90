// The meters behind the loudness report, checked against signals whose measures are known by hand.

#include "AudioSignals.h"

#include "platform/audio/LoudnessMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>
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

// Stretches of a 1 kHz sine on both channels, one after another: {seconds, level in dB of full scale}.
struct Stretch {
    double seconds;
    double db;
};

std::vector<float> programme(std::initializer_list<Stretch> stretches) {
    std::vector<float> x;
    double phase = 0.0;
    for (const Stretch& stretch : stretches) {
        const double amplitude = std::pow(10.0, stretch.db / 20.0);
        const auto frames = static_cast<long>(stretch.seconds * kRate);
        for (long i = 0; i < frames; ++i) {
            const auto v = static_cast<float>(amplitude * std::sin(phase));
            x.push_back(v);
            x.push_back(v);
            phase += 2.0 * std::numbers::pi * 1000.0 / kRate;
        }
    }
    return x;
}

// The test programmes published with the broadcast loudness standard, with the readings every compliant
// meter must give: integrated loudness within 0.1 unit, loudness range within one.
TEST(LoudnessMeter, GatedProgrammeMeasuresReadAsTheStandardsTestSignalsRequire) {
    struct Integrated {
        std::initializer_list<Stretch> signal;
        double lufs;
    };
    const Integrated integrated[] = {
        {{{20.0, -23.0}}, -23.0},
        {{{20.0, -33.0}}, -33.0},
        // Quiet stretches far enough under the loud one fall below the relative gate, silence below the
        // absolute one.
        {{{10.0, -36.0}, {60.0, -23.0}, {10.0, -36.0}}, -23.0},
        {{{10.0, -72.0}, {10.0, -36.0}, {60.0, -23.0}, {10.0, -36.0}, {10.0, -72.0}}, -23.0},
        {{{20.0, -26.0}, {20.1, -20.0}, {20.0, -26.0}}, -23.0},
    };
    for (const Integrated& row : integrated) {
        EXPECT_NEAR(platform::LoudnessMeter::programme(programme(row.signal), 2).integratedLufs, row.lufs,
                    0.1)
            << row.signal.size() << " stretches";
    }
    struct Range {
        std::initializer_list<Stretch> signal;
        double lu;
    };
    const Range ranges[] = {
        {{{20.0, -23.0}}, 0.0},
        {{{20.0, -20.0}, {20.0, -30.0}}, 10.0},
        {{{20.0, -20.0}, {20.0, -15.0}}, 5.0},
        {{{20.0, -40.0}, {20.0, -20.0}}, 20.0},
        {{{20.0, -50.0}, {20.0, -35.0}, {20.0, -20.0}, {20.0, -35.0}, {20.0, -50.0}}, 15.0},
    };
    for (const Range& row : ranges) {
        EXPECT_NEAR(platform::LoudnessMeter::programme(programme(row.signal), 2).rangeLu, row.lu, 1.0)
            << row.signal.size() << " stretches from " << row.signal.begin()->db << " dB";
    }
    EXPECT_EQ(platform::LoudnessMeter::programme(std::vector<float>(2 * kRate, 0.0f), 2).integratedLufs,
              -200.0);
}

TEST(LoudnessMeter, AStretchReadsItsOwnLoudnessAndSilenceAround) {
    // Two seconds of silence, one of a sine at -20 dB on both channels, two of silence.
    const std::vector<float> x = programme({{2.0, -200.0}, {1.0, -20.0}, {2.0, -200.0}});
    using platform::LoudnessMeter;
    EXPECT_NEAR(LoudnessMeter::stretchLufs(x, 2, 2 * kRate, kRate * 4 / 10), -20.0, 0.05);
    // Half of a window over the tone reads 3 units under it; a window past the end reads silence.
    EXPECT_NEAR(LoudnessMeter::stretchLufs(x, 2, 2 * kRate - kRate / 5, kRate * 4 / 10), -23.0, 0.1);
    EXPECT_EQ(LoudnessMeter::stretchLufs(x, 2, 5 * kRate, kRate * 4 / 10), -200.0);
    EXPECT_NEAR(LoudnessMeter::loudestWindowLufs(x, 2), -20.0, 0.05);
}

TEST(LoudnessMeter, SmallSpeakerHighPassFollowsItsFourthOrderSlope) {
    // A fourth-order Butterworth high-pass at 250 Hz passes the gain 1 / sqrt(1 + (250 / f)^8).
    for (const double hz : {62.5, 125.0, 250.0, 1000.0}) {
        const std::vector<float> tone = sine(hz, 0.5, 0.0, kRate);
        const std::vector<float> passed = platform::LoudnessMeter::highPassed(tone, 1, 250.0);
        // The filter's start-up is left out: the second half only.
        const std::vector<float> settled(tone.begin() + kRate / 2, tone.end());
        const std::vector<float> settledPassed(passed.begin() + kRate / 2, passed.end());
        const double lost = platform::LoudnessMeter::bandLevelDb(settledPassed, 1, 0.0, 24000.0) -
                            platform::LoudnessMeter::bandLevelDb(settled, 1, 0.0, 24000.0);
        EXPECT_NEAR(lost, -10.0 * std::log10(1.0 + std::pow(250.0 / hz, 8.0)), 0.3) << hz;
    }
}

TEST(LoudnessMeter, TopOctaveIsReadAgainstTheLoudestBandBelowIt) {
    // A 1 kHz sine with a 16 kHz one 35 dB under it, and with one 20 dB under.
    for (const double under : {35.0, 20.0}) {
        std::vector<float> x = sine(1000.0, 0.5, 0.0, kRate);
        const std::vector<float> high = sine(16000.0, 0.5 * std::pow(10.0, -under / 20.0), 0.0, kRate);
        for (std::size_t i = 0; i < x.size(); ++i) {
            x[i] += high[i];
        }
        EXPECT_NEAR(platform::LoudnessMeter::topOctaveUnderPeakDb(x, 1), -under, 0.5) << under;
    }
}

TEST(LoudnessMeter, FoldingToMonoKeepsTheCentreAndCancelsWhatIsOutOfPhase) {
    struct Row {
        float left;
        float right;
        double sideUnderMid;
        double monoLoss;
    };
    // The same on both sides; one side only (the side as strong as the centre, half the power lost);
    // one side at half; opposite phases (no centre at all).
    for (const Row row : {Row{1.0f, 1.0f, -200.0, 0.0}, Row{1.0f, 0.0f, 0.0, 3.01},
                          Row{1.0f, 0.5f, 20.0 * std::log10(0.25 / 0.75), 10.0 * std::log10(1.25 / 1.125)},
                          Row{1.0f, -1.0f, 200.0, 200.0}}) {
        std::vector<float> x = sine(1000.0, 0.3, 0.0, kRate, 2);
        for (std::size_t i = 0; i < x.size(); i += 2) {
            x[i + 1] = x[i] * row.right;
            x[i] *= row.left;
        }
        const std::vector<float> mono = platform::LoudnessMeter::foldedToMono(x);
        const double stereoLufs = platform::LoudnessMeter::programme(x, 2).integratedLufs;
        const double monoLufs = platform::LoudnessMeter::programme(mono, 2).integratedLufs;
        const std::string what = std::to_string(row.left) + " / " + std::to_string(row.right);
        if (row.sideUnderMid > -200.0 && row.sideUnderMid < 200.0) {
            EXPECT_NEAR(platform::LoudnessMeter::sideUnderMidDb(x), row.sideUnderMid, 0.01) << what;
        } else {
            EXPECT_EQ(platform::LoudnessMeter::sideUnderMidDb(x), row.sideUnderMid) << what;
        }
        if (row.monoLoss < 200.0) {
            EXPECT_NEAR(stereoLufs - monoLufs, row.monoLoss, 0.02) << what;
        } else {
            EXPECT_EQ(monoLufs, -200.0) << what;
        }
        EXPECT_EQ(mono[0], mono[1]) << what;
    }
}

} // namespace
