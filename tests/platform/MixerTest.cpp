/*
 * Plays synthetic tones and constant levels through a real mixer and compares the rendered samples
 * with values worked out by hand or from a formula. A typical test creates a mixer, opens sources
 * on it, pulls frames with render(), splits the interleaved result with channel() and measures one
 * side with rms(), maxJump() or measuredHz(). Output lags the clips by kLatency frames, so checks
 * of exact samples read frame i at i + kLatency. Settings are changed between render calls, and
 * the following render shows how the mixer moves to the new state.
 */
#include "AudioSignals.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/PeakLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The phase starts at zero, so a tone begins without a step. It loops seamlessly only when hz *
// frames / kRate is a whole number: 250 Hz over kRate frames makes exactly 250 cycles.
platform::ClipPtr sineClip(double hz, int frames, float amplitude) {
    std::vector<float> samples(static_cast<std::size_t>(frames), 0.0f);
    for (int i = 0; i < frames; ++i) {
        samples[static_cast<std::size_t>(i)] =
            amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * hz * i / kRate));
    }
    return platform::AudioClip::mono(std::move(samples));
}

// Interleaved stereo output of the mixer.
std::vector<float> render(platform::Mixer& mixer, int frames) {
    // One frame is two samples, left then right, so the buffer holds twice the frame count that
    // the mixer is given.
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 0.0f);
    mixer.render(out.data(), frames);
    return out;
}

// Pass 0 for left or 1 for right: from {L0, R0, L1, R1}, which = 1 gives {R0, R1}.
std::vector<float> channel(const std::vector<float>& interleaved, int which) {
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(which); i < interleaved.size(); i += 2) {
        out.push_back(interleaved[i]);
    }
    return out;
}

// Skipping the first `from` samples leaves out latency and settling. The divisor shrinks with
// them, so `from` must stay below x.size(); if they are equal this divides zero by zero.
double rms(const std::vector<float>& x, std::size_t from = 0) {
    double sum = 0.0;
    for (std::size_t i = from; i < x.size(); ++i) {
        sum += static_cast<double>(x[i]) * x[i];
    }
    return std::sqrt(sum / static_cast<double>(x.size() - from));
}

// Largest step between neighbouring samples in the half-open range [from, to), used as a measure
// of clicks. The first pair compared is from and from + 1, so a step into sample `from` itself is
// not counted; `to` must not exceed x.size().
float maxJump(const std::vector<float>& x, std::size_t from, std::size_t to) {
    float jump = 0.0f;
    for (std::size_t i = from + 1; i < to; ++i) {
        jump = std::max(jump, std::abs(x[i] - x[i - 1]));
    }
    return jump;
}

// Frequency from rising zero crossings over whole signal (the first crossing to the last).
double measuredHz(const std::vector<float>& x) {
    int first = -1;
    int last = -1;
    int crossings = 0;
    for (std::size_t i = 1; i < x.size(); ++i) {
        if (x[i - 1] < 0.0f && x[i] >= 0.0f) {
            last = static_cast<int>(i);
            first = first < 0 ? last : first;
            ++crossings;
        }
    }
    // N crossings enclose N - 1 periods. Crossings at samples 100, 200 and 300 give 2 * kRate /
    // 200, which is kRate / 100. With fewer than two there is no period to measure and the result
    // is 0.
    return crossings < 2 ? 0.0 : (crossings - 1) * static_cast<double>(kRate) / (last - first);
}

// Magnitude of the bilinear-transformed second-order Butterworth low-pass, the closed form of the response
// the listener's filter must have.
double butterworthGain(double hz, double cutoff) {
    // The tangents account for the frequency warping of the bilinear transform. At the cutoff the
    // ratio is 1 and the gain 1 / √2, about -3 dB. Both frequencies must stay below kRate / 2,
    // where the tangent has its pole.
    const double ratio =
        std::tan(std::numbers::pi * hz / kRate) / std::tan(std::numbers::pi * cutoff / kRate);
    return 1.0 / std::sqrt(1.0 + std::pow(ratio, 4.0));
}

struct LowPassCase {
    double sineHz;
    double cutoffHz;
};

class MixerLowPass : public ::testing::TestWithParam<LowPassCase> {};

TEST_P(MixerLowPass, SineIsAttenuatedAsTheFilterPredicts) {
    const auto [sineHz, cutoffHz] = GetParam();
    platform::Mixer mixer;
    mixer.setLowPassEnabled(true);
    mixer.setLowPassCutoff(static_cast<float>(cutoffHz));
    // The handle has to stay in scope while rendering, because a source that is destroyed fades
    // its sound out. It is declared after the mixer and so is destroyed before it.
    platform::AudioSource source = mixer.createSource({.clip = sineClip(sineHz, kRate, 0.5f), .loop = true});
    // 0.2 s to settle, then 0.4 s (whole cycles of every test frequency) to measure.
    const std::vector<float> left = channel(render(mixer, kRate * 6 / 10), 0);
    // 0.5 / √2 is the RMS of the unfiltered sine, so the quotient is the filter's gain alone. The
    // 600 Hz tone through a 600 Hz cutoff should read about -3 dB.
    const double measuredDb = 20.0 * std::log10(rms(left, kRate / 5) / (0.5 / std::sqrt(2.0)));
    const double expectedDb = 20.0 * std::log10(butterworthGain(sineHz, cutoffHz));
    EXPECT_NEAR(measuredDb, expectedDb, 0.1) << sineHz << " Hz through " << cutoffHz << " Hz";
}

// The pairs put the tone below, exactly at and above the cutoff, so the pass band, the corner and
// the slope are all measured.
INSTANTIATE_TEST_SUITE_P(Cutoffs, MixerLowPass,
                         ::testing::Values(LowPassCase{1000.0, 22000.0}, LowPassCase{1000.0, 300.0},
                                           LowPassCase{200.0, 500.0}, LowPassCase{600.0, 600.0},
                                           LowPassCase{5000.0, 1000.0}, LowPassCase{8000.0, 600.0},
                                           LowPassCase{15000.0, 22000.0}),
                         [](const ::testing::TestParamInfo<LowPassCase>& info) {
                             // GoogleTest needs unique names made of letters, digits and
                             // underscores, hence the whole numbers, as in sine1000Hz_cutoff300Hz.
                             // Two cases that differ only after the decimal point would collide.
                             return "sine" + std::to_string(static_cast<int>(info.param.sineHz)) +
                                    "Hz_cutoff" + std::to_string(static_cast<int>(info.param.cutoffHz)) +
                                    "Hz";
                         });

TEST(Mixer, BypassingSourcesSkipTheLowPass) {
    platform::Mixer mixer;
    mixer.setLowPassEnabled(true);
    mixer.setLowPassCutoff(300.0f);
    const platform::ClipPtr tone = sineClip(5000.0, kRate, 0.4f);
    platform::AudioSource clear =
        mixer.createSource({.clip = tone, .loop = true, .bypassListenerEffects = true});
    // Kept silent at first, so that the first measurement hears the bypassing source alone.
    platform::AudioSource dulled = mixer.createSource({.clip = tone, .loop = true, .playOnCreation = false});
    const double open = 0.4 / std::sqrt(2.0);
    EXPECT_NEAR(rms(channel(render(mixer, kRate / 5), 0), kRate / 10), open, 1e-3);

    clear.stop();
    dulled.play();
    // Skipping the first tenth of a second leaves out the fade of the stopped source and the
    // filter's settling. This reads the right channel where the first measurement read the left,
    // so both sides are covered.
    const double filtered = rms(channel(render(mixer, kRate / 5), 1), kRate / 10);
    EXPECT_NEAR(20.0 * std::log10(filtered / open), 20.0 * std::log10(butterworthGain(5000.0, 300.0)), 0.2);
}

TEST(Mixer, EachBusVolumeScalesOnlyItsOwnSources) {
    platform::Mixer mixer;
    platform::AudioSource music = mixer.createSource(
        {.clip = constantClip(0.2f, kRate), .loop = true, .bus = platform::AudioBus::Music});
    // No bus is named here, yet the rows expect this source to follow the Effects volume, so the
    // test also pins the default bus.
    platform::AudioSource effect = mixer.createSource({.clip = constantClip(0.1f, kRate), .loop = true});
    // Both alone: 0.2 + 0.1. Music at a half and effects off, once the gains have settled: 0.1.
    const struct {
        float music, effects, expected;
    } rows[] = {{1.0f, 1.0f, 0.3f}, {0.5f, 0.0f, 0.1f}, {0.0f, 1.0f, 0.1f}, {0.25f, 0.5f, 0.1f}};
    // The mixer is kept from row to row, so each row glides from the previous volumes; only the
    // last sample of the block is compared. The last row adds up as 0.25 * 0.2 + 0.5 * 0.1 = 0.1.
    for (const auto& row : rows) {
        mixer.setBusVolume(platform::AudioBus::Music, row.music);
        mixer.setBusVolume(platform::AudioBus::Effects, row.effects);
        const std::vector<float> left = channel(render(mixer, kRate / 10), 0);
        EXPECT_NEAR(left.back(), row.expected, 1e-4) << row.music << " " << row.effects;
    }
    EXPECT_FLOAT_EQ(mixer.busVolume(platform::AudioBus::Music), 0.25f);
    // A negative volume is clamped to silence; otherwise it would play the bus with its phase
    // inverted.
    mixer.setBusVolume(platform::AudioBus::Effects, -1.0f);
    EXPECT_FLOAT_EQ(mixer.busVolume(platform::AudioBus::Effects), 0.0f);
}

TEST(Mixer, PitchScalesFrequencyAndDuration) {
    for (const float pitch : {0.5f, 1.5f, 2.0f}) {
        platform::Mixer mixer;
        platform::AudioSource source =
            mixer.createSource({.clip = sineClip(440.0, kRate / 2, 0.5f), .pitch = pitch});
        // Measure well inside the pitched clip, which lasts 0.5 s / pitch.
        const int playedFrames = static_cast<int>(kRate / 2 / pitch);
        // Stopping 200 frames short keeps the end of the clip out of the measurement and lets the
        // source still be playing. At pitch 2 the half-second clip lasts a quarter of a second and
        // should measure 880 Hz, give or take 1.76.
        std::vector<float> left = channel(render(mixer, playedFrames - 200), 0);
        EXPECT_NEAR(measuredHz(left), 440.0 * pitch, 440.0 * pitch * 0.002) << "pitch " << pitch;
        EXPECT_TRUE(source.isPlaying()) << "pitch " << pitch;
        // These 400 frames run 200 past the end of the clip, so the source must have finished by
        // itself.
        render(mixer, 400);
        EXPECT_FALSE(source.isPlaying()) << "pitch " << pitch;
    }
}

TEST(Mixer, LoopSeamIsAsSmoothAsTheBody) {
    // 250 whole cycles: a clip that is seamless as data, so any step at the wrap is the mixer's fault.
    const platform::ClipPtr tone = sineClip(250.0, kRate, 0.5f);
    for (const float pitch : {1.0f, 1.37f, 0.61f}) {
        platform::Mixer mixer;
        platform::AudioSource source = mixer.createSource({.clip = tone, .pitch = pitch, .loop = true});
        // At any pitch this is 3.2 passes through the clip, so the output contains three wraps.
        // The fractional pitches make the read position miss whole samples at the seam.
        const std::vector<float> left = channel(render(mixer, static_cast<int>(3.2 * kRate / pitch)), 0);
        const auto seam = static_cast<std::size_t>(kRate / pitch);
        // The reference step comes from the second quarter of the first pass, away from both the
        // start and the wrap.
        const float body = maxJump(left, seam / 4, seam / 2);
        EXPECT_LE(maxJump(left, seam - 50, seam + 50), body * 1.01f) << "pitch " << pitch;
        EXPECT_LE(maxJump(left, 0, left.size()), body * 1.01f) << "pitch " << pitch;
        EXPECT_TRUE(source.isPlaying());
    }
}

TEST(Mixer, CutoffGlidesWithoutClicks) {
    struct Glide {
        float from;
        float to;
    };
    for (const Glide glide : {Glide{22000.0f, 300.0f}, Glide{300.0f, 22000.0f}}) {
        platform::Mixer mixer;
        mixer.setLowPassEnabled(true);
        mixer.setLowPassCutoff(glide.from);
        platform::AudioSource source =
            mixer.createSource({.clip = sineClip(1000.0, kRate, 0.5f), .loop = true});
        const std::vector<float> before = channel(render(mixer, kRate / 5), 0);
        // The largest step of the louder of the two steady states.
        const float steadyBefore = maxJump(before, kRate / 10, before.size());
        mixer.setLowPassCutoff(glide.to);
        const std::vector<float> during = channel(render(mixer, kRate / 5), 0);
        // The second half of the block is taken as settled, and its first half holds the glide.
        // The louder steady state is the limit because the glide runs in both directions, opening
        // and closing the filter.
        const float steadyAfter = maxJump(during, kRate / 10, during.size());
        // A moving filter bends the sine's phase a little, so allow a few per cent; a filter whose
        // coefficients jump overshoots by a quarter or more.
        EXPECT_LE(maxJump(during, 0, during.size()), std::max(steadyBefore, steadyAfter) * 1.05f)
            << glide.from << " -> " << glide.to;
        // A glide, not a jump: the first millisecond still sounds like the old setting...
        const std::vector<float> firstMs(during.begin(), during.begin() + kRate / 1000);
        // One millisecond is about one cycle of the 1000 Hz tone, so the RMS of that short stretch
        // can be compared with these longer ones.
        const double oldRms = rms(before, kRate / 10);
        // Also used for the arrival check, where the expected cutoff is held to 0.48 * kRate so
        // that it stays clear of the pole in butterworthGain().
        const double newRms = rms(during, kRate / 10);
        EXPECT_LT(std::abs(rms(firstMs) - oldRms), std::abs(rms(firstMs) - newRms))
            << glide.from << " -> " << glide.to;
        // ...and within a tenth of a second it has arrived.
        EXPECT_NEAR(20.0 * std::log10(newRms / (0.5 / std::sqrt(2.0))),
                    20.0 * std::log10(butterworthGain(1000.0, std::min(glide.to, 0.48f * kRate))), 0.1);
    }
}

TEST(Mixer, OneShotsOverlapWhilePlayRestarts) {
    const platform::ClipPtr tone = sineClip(330.0, 4000, 0.3f);
    const std::vector<float>& clip = tone->samples();
    constexpr int kOffset = 1000;

    platform::Mixer mixer;
    // One-shots bring their own clip, so the source needs none of its own.
    platform::AudioSource source = mixer.createSource({.clip = nullptr, .playOnCreation = false});
    source.playOneShot(tone);
    std::vector<float> out = channel(render(mixer, kOffset), 0);
    source.playOneShot(tone);
    EXPECT_EQ(mixer.activeVoices(), 2);
    const std::vector<float> rest = channel(render(mixer, 4000), 0);
    // The second shot began at frame 1000 and its 4000 frames end at 5000, the number rendered so
    // far. Its last kLatency frames have yet to come out, so the source must still count as
    // playing; the next render collects them.
    EXPECT_TRUE(source.isPlaying());
    const std::vector<float> late = channel(render(mixer, kLatency), 0);
    out.insert(out.end(), rest.begin(), rest.end());
    out.insert(out.end(), late.begin(), late.end());
    // Only frames where both shots sound are compared: frame 1000 is clip[1000] + clip[0]. At 0.3
    // each the sum stays below 0.6, and the tight tolerance demands that it passes through
    // unscaled.
    for (int i = kOffset; i < 4000; ++i) {
        const float expected =
            clip[static_cast<std::size_t>(i)] + clip[static_cast<std::size_t>(i - kOffset)];
        ASSERT_NEAR(out[static_cast<std::size_t>(i + kLatency)], expected, 1e-6f) << "frame " << i;
    }

    // play() twice: the second start replaces the first once its short fade is over.
    platform::Mixer restartMixer;
    platform::AudioSource restarted = restartMixer.createSource({.clip = tone});
    render(restartMixer, kOffset);
    restarted.play();
    const std::vector<float> after = channel(render(restartMixer, 3000 + kLatency), 0);
    // During the first kFadeFrames the old play is still fading out under the new one, so
    // comparison starts after them. From there the output must be the clip from its beginning,
    // with nothing left of the old play.
    for (int i = platform::Mixer::kFadeFrames; i < 3000; ++i) {
        ASSERT_NEAR(after[static_cast<std::size_t>(i + kLatency)], clip[static_cast<std::size_t>(i)], 1e-6f)
            << "frame " << i;
    }
    // The new play has 1000 frames left, so the single voice is that one and the replaced voice
    // has been released.
    EXPECT_EQ(restartMixer.activeVoices(), 1);
}

// With the loop there are kMaxVoices + 4 plays, so four must be taken: effects 0 to 3. The loop is
// older than all of them and would go first if age alone decided.
TEST(Mixer, VoiceLimitStealsTheOldestAndSparesLoops) {
    platform::Mixer mixer;
    const platform::ClipPtr longTone = sineClip(200.0, kRate * 5, 0.01f);
    platform::AudioSource music = mixer.createSource({.clip = longTone, .loop = true});
    std::vector<platform::AudioSource> effects;
    for (int i = 0; i < platform::Mixer::kMaxVoices + 3; ++i) {
        effects.push_back(mixer.createSource({.clip = longTone}));
        // Rendering between creations gives every effect a different starting time, which makes
        // the order of age unambiguous.
        render(mixer, 64);
    }
    EXPECT_EQ(mixer.activeVoices(), platform::Mixer::kMaxVoices);
    EXPECT_TRUE(music.isPlaying());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(effects[static_cast<std::size_t>(i)].isPlaying()) << "effect " << i;
    }
    for (std::size_t i = 4; i < effects.size(); ++i) {
        EXPECT_TRUE(effects[i].isPlaying()) << "effect " << i;
    }
}

TEST(Mixer, AbruptChangesRampInsteadOfStepping) {
    struct Change {
        const char* what;
        void (*apply)(platform::Mixer&, platform::AudioSource&);
    };
    const Change changes[] = {
        {"stop", [](platform::Mixer&, platform::AudioSource& s) { s.stop(); }},
        {"source volume", [](platform::Mixer&, platform::AudioSource& s) { s.setVolume(0.0f); }},
        {"master volume", [](platform::Mixer& m, platform::AudioSource&) { m.setMasterVolume(0.0f); }},
        {"destroyed source", [](platform::Mixer&, platform::AudioSource& s) { s = platform::AudioSource(); }},
    };
    for (const Change& change : changes) {
        platform::Mixer mixer;
        // A constant clip has no movement of its own, so any step after the start comes from the
        // gain.
        platform::AudioSource source = mixer.createSource({.clip = constantClip(0.5f, kRate), .loop = true});
        std::vector<float> out = channel(render(mixer, 1000), 0);
        change.apply(mixer, source);
        const std::vector<float> rest = channel(render(mixer, 1000), 0);
        out.insert(out.end(), rest.begin(), rest.end());
        // The clip itself starts with a step once the look-ahead has passed; only the change must not.
        EXPECT_LE(maxJump(out, kLatency + 1, out.size()), 0.5f / 100.0f) << change.what;
        EXPECT_EQ(out.back(), 0.0f) << change.what;
        // Stopping or destroying ends playback, while a source at zero volume goes on playing
        // silently. The exempt rows are found by index, so reordering the table means updating 1
        // and 2 here.
        EXPECT_FALSE(source.isPlaying() && change.apply != changes[1].apply &&
                     change.apply != changes[2].apply)
            << change.what;
    }
}

TEST(Mixer, AVolumeSetBeforeAPlayIsHeardStartsItAtThatVolume) {
    // Turned down before the mixer reached it: its very first sample is already at the new volume. Once it
    // has been heard, a change glides instead (see above).
    platform::Mixer mixer;
    platform::AudioSource source =
        mixer.createSource({.clip = constantClip(0.5f, kRate), .playOnCreation = false});
    source.play();
    source.setVolume(0.25f);
    const std::vector<float> out = channel(render(mixer, 100 + kLatency), 0);
    EXPECT_FLOAT_EQ(out[kLatency], 0.125f);
    // The second sample, 50 frames on, shows that the level of 0.5 * 0.25 is held and not glided
    // to.
    EXPECT_FLOAT_EQ(out[kLatency + 50], 0.125f);
}

TEST(Mixer, MonoFeedsBothSidesAndStereoKeepsThem) {
    platform::Mixer mixer;
    platform::AudioSource mono = mixer.createSource({.clip = constantClip(0.25f, 500)});
    platform::AudioSource stereo = mixer.createSource(
        {.clip = platform::AudioClip::stereo(std::vector<float>(1000, 0.0f)), .playOnCreation = false});
    std::vector<float> both(1000, 0.0f);
    for (std::size_t i = 0; i < both.size(); i += 2) {
        both[i] = 0.25f;
        both[i + 1] = -0.0625f;
    }
    // Replaces the silent clip the source was created with before it is played; the sums below
    // would be 0.25 on both sides if the old one were heard.
    stereo.setClip(platform::AudioClip::stereo(both));
    stereo.play();
    const std::vector<float> out = render(mixer, 100 + kLatency);
    // Index 2 * kLatency + 100 is the left sample of clip frame 50 and the next is the right: 0.25
    // + 0.25 = 0.5 and 0.25 - 0.0625 = 0.1875.
    EXPECT_FLOAT_EQ(out[2 * kLatency + 100], 0.5f);
    EXPECT_FLOAT_EQ(out[2 * kLatency + 101], 0.1875f);
}

TEST(Mixer, PanPlacesASoundAtAnEqualLoudnessAndKeepsItWhereItStarted) {
    // Where a sound sits, and the share of its power each speaker takes: cos² and sin² of (pan + 1) π / 4.
    for (const float pan : {-1.0f, -0.4f, 0.0f, 0.25f, 1.0f}) {
        platform::Mixer mixer;
        platform::AudioSource source =
            mixer.createSource({.clip = sineClip(440.0, kRate / 2, 0.3f), .playOnCreation = false});
        source.setPan(pan);
        source.play();
        // Moved on while it plays: this play stays where it started.
        source.setPan(-pan);
        const std::vector<float> out = render(mixer, kRate / 4 + kLatency);
        const double left = rms(channel(out, 0), kLatency);
        const double right = rms(channel(out, 1), kLatency);
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        // The sine's own power, 0.3² / 2, shared between the speakers as it is for a sound in the middle.
        const double whole = 2.0 * 0.045;
        EXPECT_NEAR(left * left, whole * std::cos(angle) * std::cos(angle), 1e-4) << pan;
        EXPECT_NEAR(right * right, whole * std::sin(angle) * std::sin(angle), 1e-4) << pan;
        EXPECT_NEAR(left * left + right * right, whole, 1e-4) << pan;
        // The getter reports the latest setting, even though the current play keeps the earlier
        // one.
        EXPECT_FLOAT_EQ(source.pan(), -pan);
    }
    // Beyond the speakers is clamped to them; in the middle both play the clip as it is.
    platform::Mixer mixer;
    platform::AudioSource source =
        mixer.createSource({.clip = constantClip(0.25f, 500), .playOnCreation = false});
    source.setPan(3.0f);
    EXPECT_FLOAT_EQ(source.pan(), 1.0f);
    source.setPan(0.0f);
    source.play();
    const std::vector<float> out = render(mixer, 100 + kLatency);
    // Compared exactly, since the gain in the middle must be 1 and not merely close to it.
    EXPECT_EQ(out[2 * kLatency + 50], 0.25f);
    EXPECT_EQ(out[2 * kLatency + 51], 0.25f);
}

// Advancing without mixing must end, wrap and fade voices exactly when mixing them would: a run
// nobody hears keeps the same playback state as one that is heard.
TEST(Mixer, AdvancingWithoutMixingKeepsTheSamePlaybackState) {
    // A stopAtFrame of -1 never matches a block, because frames count up from zero; such rows run
    // without a stop.
    struct Row {
        const char* name;
        float pitch;
        bool loop;
        int stopAtFrame;
    };
    const Row rows[] = {
        {"one-shot at pitch 1", 1.0f, false, -1},       {"one-shot pitched up", 1.5f, false, -1},
        {"one-shot pitched down", 0.7f, false, -1},     {"loop", 1.3f, true, -1},
        {"stopped mid-clip (fade)", 1.0f, false, 1000},
    };
    constexpr int kClipFrames = 4410;
    // 367 does not divide 4410, so clip ends and wraps fall inside blocks, where an error in
    // counting frames would show.
    constexpr int kBlock = 367;
    for (const Row& row : rows) {
        platform::Mixer heard;
        platform::Mixer unheard;
        const platform::AudioSourceSettings settings{
            .clip = constantClip(0.2f, kClipFrames), .pitch = row.pitch, .loop = row.loop};
        platform::AudioSource a = heard.createSource(settings);
        platform::AudioSource b = unheard.createSource(settings);
        // Three clip lengths are enough for the slowest one-shot, 4410 / 0.7 = 6300 frames, to
        // end, and for the loop to wrap three times.
        for (int frame = 0; frame < 3 * kClipFrames; frame += kBlock) {
            // True for just the one block that contains the frame. For 1000 that is the block from
            // 734 to 1100, so both sources are stopped at 734, before it is processed.
            if (frame <= row.stopAtFrame && row.stopAtFrame < frame + kBlock) {
                a.stop();
                b.stop();
            }
            render(heard, kBlock);
            unheard.advance(kBlock);
            // Compared after every block, not just at the end, so a voice that ends a block early
            // or late is caught even if both mixers fall silent later.
            ASSERT_EQ(a.isPlaying(), b.isPlaying()) << row.name << " at frame " << frame;
            ASSERT_EQ(heard.activeVoices(), unheard.activeVoices()) << row.name << " at frame " << frame;
        }
    }
}

} // namespace
