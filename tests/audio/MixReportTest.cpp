// The figures of a recorded stretch of play, read from a mix made by hand: which sounds make a moment,
// how loud each moment reads, what the limiter did, and which sounds repeated themselves.

#include "audio/MixReport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = platform::kAudioSampleRate;

// Adds a sine at `db` (of full scale, both channels) for `seconds` from `at` seconds.
void addTone(std::vector<float>& stereo, double at, double seconds, double db, double hz = 1000.0) {
    const double amplitude = std::pow(10.0, db / 20.0);
    const auto first = static_cast<std::size_t>(at * kRate);
    const auto count = static_cast<std::size_t>(seconds * kRate);
    for (std::size_t i = 0; i < count; ++i) {
        const auto v = static_cast<float>(
            amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate));
        stereo[2 * (first + i)] += v;
        stereo[2 * (first + i) + 1] += v;
    }
}

long long at(double seconds) {
    return static_cast<long long>(seconds * kRate);
}

TEST(MixReport, MomentsAreWhatStartsTogetherMeasuredOverTheirFirst400Ms) {
    platform::RecordedMix mix;
    mix.stereo.assign(2 * static_cast<std::size_t>(6 * kRate), 0.0f);
    // A bed under everything, 30 dB down and lower, so that its power adds to theirs; a hit, a death over a
    // missile's blast, a contact alone, and an explosion that a contact comes with.
    addTone(mix.stereo, 0.0, 6.0, -30.0, 700.0);
    addTone(mix.stereo, 1.0, 0.4, -20.0);
    addTone(mix.stereo, 2.5, 0.4, -12.0);
    addTone(mix.stereo, 3.5, 0.4, -16.0);
    addTone(mix.stereo, 4.5, 0.4, -14.0);
    mix.plays = {
        {at(1.0), "Hit", 0, 1.0f, 0.0f},          {at(1.0), "EnemyHit2", 1, 1.02f, 0.1f},
        {at(1.0) + 400, "Combo2", 0, 1.0f, 0.1f}, {at(2.5), "Rocket", 0, 0.98f, 0.0f},
        {at(2.5), "KillPlayer", 0, 1.0f, 0.0f},   {at(3.5), "Hit", 1, 1.01f, 0.0f},
        {at(4.5), "Hit", 2, 0.99f, -0.2f},        {at(4.5), "Explosion", 0, 1.0f, -0.2f},
        {at(5.5), "Combo2", 0, 1.0f, 0.3f},
    };
    // The limiter pulls 3 dB over 60 ms of the death.
    mix.limiterGain.assign(6000, 1.0f);
    for (int ms = 2510; ms < 2570; ++ms) {
        mix.limiterGain[static_cast<std::size_t>(ms)] = std::pow(10.0f, -3.0f / 20.0f);
    }

    const Audio::MixReport report = Audio::measureMix(mix);
    EXPECT_NEAR(report.seconds, 6.0, 1e-9);
    ASSERT_EQ(report.moments.size(), 3u);
    struct Expected {
        Audio::Moment kind;
        double seconds;
        double db;
        double limiterDb;
    };
    // Each tone reads its level (a sine at both channels reads its peak level in LUFS) over the bed.
    const double bed = std::pow(10.0, -3.0);
    const Expected expected[] = {{Audio::Moment::Hit, 1.0, -20.0, 0.0},
                                 {Audio::Moment::Death, 2.5, -12.0, -3.0},
                                 {Audio::Moment::Explosion, 4.5, -14.0, 0.0}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Audio::HeardMoment& moment = report.moments[i];
        const std::string what(Audio::momentName(expected[i].kind));
        EXPECT_EQ(moment.kind, expected[i].kind) << what;
        EXPECT_EQ(moment.frame, at(expected[i].seconds)) << what;
        EXPECT_NEAR(moment.lufs, 10.0 * std::log10(std::pow(10.0, expected[i].db / 10.0) + bed), 0.1) << what;
        EXPECT_NEAR(moment.limiterDb, expected[i].limiterDb, 0.01) << what;
    }
    EXPECT_NEAR(Audio::medianLufs(report.moments, Audio::Moment::Death), report.moments[1].lufs, 1e-9);
    EXPECT_EQ(Audio::medianLufs(report.moments, Audio::Moment::BossKill), -200.0);
    EXPECT_NEAR(report.limitingShare, 60.0 / 6000.0, 1e-9);
    EXPECT_NEAR(report.deepestPullDb, -3.0, 0.01);
    // Everything sits in the middle: nothing is lost folded to mono, nothing is wide.
    EXPECT_NEAR(report.monoLossLu, 0.0, 0.01);
    EXPECT_EQ(report.sideUnderMidDb, -200.0);
    // A 1 kHz tone passes a small speaker untouched.
    EXPECT_NEAR(report.smallSpeakerLossLu, 0.0, 0.05);

    // The hit played three times, each time another take; the bell twice, alike.
    ASSERT_GE(report.sounds.size(), 2u);
    EXPECT_EQ(report.sounds[0].name, "Hit");
    EXPECT_EQ(report.sounds[0].plays, 3);
    EXPECT_EQ(report.sounds[0].takes, 3);
    EXPECT_EQ(report.sounds[0].repeats, 0);
    EXPECT_EQ(report.sounds[1].name, "Combo2");
    EXPECT_EQ(report.sounds[1].plays, 2);
    EXPECT_EQ(report.sounds[1].pitches, 1);
    EXPECT_EQ(report.sounds[1].repeats, 1);
}

TEST(MixReport, MedianOfAnEvenCountIsTheMeanOfTheMiddleTwo) {
    std::vector<Audio::HeardMoment> moments;
    for (const double lufs : {-14.0, -20.0, -16.0, -10.0}) {
        moments.push_back({Audio::Moment::Hit, 0, lufs, 0.0});
    }
    moments.push_back({Audio::Moment::Death, 0, -1.0, 0.0});
    EXPECT_DOUBLE_EQ(Audio::medianLufs(moments, Audio::Moment::Hit), -15.0);
    EXPECT_DOUBLE_EQ(Audio::medianLufs(moments, Audio::Moment::Death), -1.0);
}

} // namespace
