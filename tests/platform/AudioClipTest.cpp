// A clip keeps its samples as 16-bit steps: each float comes back within half a step, anything past
// full scale is held at it, and the mixer plays a clip at the levels its floats stand for.

#include "platform/audio/Mixer.h"
#include "platform/audio/PeakLimiter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::AudioClip;

TEST(AudioClip, KeepsEachSampleToWithinHalfAStepAndHoldsItToFullScale) {
    constexpr float kHalfStep = 0.5f / 32768.0f;
    const struct {
        float made;
        float kept;
    } rows[] = {
        {0.0f, 0.0f},
        {0.25f, 0.25f},
        {-0.5f, -0.5f},
        {0.1f, 0.1f},
        {-0.3337f, -0.3337f},
        {1e-6f, 0.0f},
        {-1.0f, -1.0f},
        {1.0f, 32767.0f / 32768.0f},
        {1.5f, 32767.0f / 32768.0f},
        {-2.0f, -1.0f},
    };
    std::vector<float> made;
    for (const auto& row : rows) {
        made.push_back(row.made);
    }
    // An even count of rows, so the same samples make whole stereo frames too.
    static_assert(std::size(rows) % 2 == 0);
    const std::vector<float> mono = AudioClip::mono(made)->samples();
    const std::vector<float> stereo = AudioClip::stereo(made)->samples();
    ASSERT_EQ(mono.size(), std::size(rows));
    ASSERT_EQ(stereo.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_NEAR(mono[i], rows[i].kept, kHalfStep) << rows[i].made;
        EXPECT_EQ(stereo[i], mono[i]) << rows[i].made;
    }
}

TEST(AudioClip, TheMixerPlaysAClipAtTheLevelsItsFloatsStandFor) {
    // Quiet enough that the limiter leaves it whole, after its look-ahead.
    const std::vector<float> made = {0.5f, -0.25f, 0.125f, 0.0f, 0.3f, -0.6f};
    platform::Mixer mixer;
    platform::AudioSource source = mixer.createSource({.clip = AudioClip::mono(made), .volume = 0.5f});
    const int frames = platform::PeakLimiter::kLatencyFrames + static_cast<int>(made.size());
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 0.0f);
    mixer.render(out.data(), frames);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const std::size_t at = 2 * (platform::PeakLimiter::kLatencyFrames + i);
        EXPECT_NEAR(out[at], 0.5f * made[i], 1e-4f) << i;
        EXPECT_NEAR(out[at + 1], 0.5f * made[i], 1e-4f) << i;
    }
}

} // namespace
