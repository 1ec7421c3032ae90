#include "AudioSignals.h"

#include "platform/audio/PeakLimiter.h"

#include "platform/audio/LoudnessMeter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The true-peak bound every output must keep.
constexpr double kTruePeakBoundDb = -1.0;

std::vector<float> generate(int frames, const std::function<double(int)>& at) {
    std::vector<float> x(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        x[static_cast<std::size_t>(i)] = static_cast<float>(at(i));
    }
    return x;
}

// Thirty-two short notes struck in the same frame, each at a quarter of full scale: 18 dB over full scale
// where their crests line up.
double pileUp(int i) {
    double sum = 0.0;
    for (int voice = 0; voice < 32; ++voice) {
        const double hz = 110.0 * std::pow(2.0, voice / 7.0);
        sum +=
            0.25 * std::exp(-i / (0.25 * kRate)) * std::sin(2.0 * std::numbers::pi * hz * i / kRate + voice);
    }
    return sum;
}

struct Case {
    std::string name;
    std::function<double(int)> input;
    int frames;
    // Left out where the input is silent or a lone spike, which has no waveform worth keeping.
    double minimumSdrDb;
};

void PrintTo(const Case& row, std::ostream* out) {
    *out << row.name;
}

class PeakLimiterCases : public testing::TestWithParam<Case> {};

TEST_P(PeakLimiterCases, StaysUnderTheTruePeakBoundWithoutBendingTheWave) {
    const Case& row = GetParam();
    const std::vector<float> input = generate(row.frames, row.input);
    platform::PeakLimiter limiter(kRate);
    std::vector<float> left(input.size() + kLatency, 0.0f);
    std::vector<float> right(left.size(), 0.0f);
    for (std::size_t i = 0; i < left.size(); ++i) {
        float l = i < input.size() ? input[i] : 0.0f;
        float r = -l;
        limiter.process(l, r);
        left[i] = l;
        right[i] = r;
    }
    EXPECT_LE(platform::LoudnessMeter::truePeakDb(left, 1), kTruePeakBoundDb) << row.name;
    EXPECT_LE(platform::LoudnessMeter::truePeakDb(right, 1), kTruePeakBoundDb) << row.name;
    // Nothing comes out before its frame's time is up.
    for (int i = 0; i < kLatency; ++i) {
        ASSERT_EQ(left[static_cast<std::size_t>(i)], 0.0f) << row.name << " frame " << i;
    }
    const std::vector<float> aligned(left.begin() + kLatency, left.end());
    if (row.minimumSdrDb > 0.0) {
        EXPECT_GE(platform::LoudnessMeter::signalToDistortionDb(input, aligned), row.minimumSdrDb)
            << row.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PeakLimiterCases,
    testing::Values(Case{"silence", [](int) { return 0.0; }, kRate / 10, 0.0},
                    Case{"one loud voice",
                         [](int i) { return 2.5 * std::sin(2.0 * std::numbers::pi * 440.0 * i / kRate); },
                         kRate / 2, 40.0},
                    Case{"one-sample spike", [](int i) { return i == 1000 ? 8.0 : 0.0; }, kRate / 10, 0.0},
                    Case{"thirty-two voices at once", pileUp, kRate, 40.0},
                    // A near-Nyquist tone whose samples miss its crests by 3 dB.
                    Case{"long overload between samples",
                         [](int i) {
                             return 1.5 * std::sin(2.0 * std::numbers::pi * 12000.0 * i / kRate +
                                                   std::numbers::pi / 4.0);
                         },
                         2 * kRate, 40.0}),
    [](const testing::TestParamInfo<Case>& info) {
        std::string name = info.param.name;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST(PeakLimiter, QuietSoundPassesUntouchedAfterTheLookAhead) {
    // The look-ahead is a few milliseconds, and a sound under the ceiling comes out bit for bit, exactly
    // that late.
    EXPECT_LE(kLatency, kRate * 6 / 1000);
    platform::PeakLimiter limiter(kRate);
    const std::vector<float> input = generate(
        kRate / 5, [](int i) { return 0.8 * std::sin(2.0 * std::numbers::pi * 1000.0 * i / kRate); });
    for (std::size_t i = 0; i < input.size() + kLatency; ++i) {
        float l = i < input.size() ? input[i] : 0.0f;
        float r = 0.5f * l;
        limiter.process(l, r);
        const float expected = i >= kLatency ? input[i - kLatency] : 0.0f;
        ASSERT_EQ(l, expected) << "frame " << i;
        ASSERT_EQ(r, 0.5f * expected) << "frame " << i;
    }
}

TEST(PeakLimiter, GainRecoversAfterAnOverload) {
    platform::PeakLimiter limiter(kRate);
    for (int i = 0; i < kRate / 10; ++i) {
        float l = 4.0f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 200.0 * i / kRate));
        float r = l;
        limiter.process(l, r);
    }
    EXPECT_LT(limiter.gain(), 0.25f);
    // A second of silence later, the release has brought the gain back to unity.
    for (int i = 0; i < kRate; ++i) {
        float l = 0.0f;
        float r = 0.0f;
        limiter.process(l, r);
    }
    EXPECT_NEAR(limiter.gain(), 1.0f, 1e-3f);
}

} // namespace
