// Mixing cost: one 10 ms block of 32 sounding voices through our mixer (gain ramps, resampling, the
// listener's low-pass on half of them, the limiter), next to the simplest code doing the same work: a
// plain sum of the samples at pitch 1 (a plain cubic resampler of the same voices when pitched) into
// two buses, a one-pole low-pass on the listener's half, and a limiter holding the mix under the same
// ceiling by the running maximum of its peaks over the same look-ahead.

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/PeakLimiter.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <deque>
#include <numbers>
#include <utility>
#include <vector>

namespace {

constexpr int kVoices = 32;
// Every voice's volume, with the step of a clip's 16-bit samples: as clips keep their samples, both
// mixes turn them into floats as they read them.
constexpr float kGain = 0.8f * platform::AudioClip::kStep;
constexpr int kBlock = platform::kAudioSampleRate / 100;
// Clip lengths differ so that the voices wrap at different moments, as real sounds do.
constexpr int kClipFrames = 24000;

std::vector<platform::ClipPtr> makeClips() {
    std::vector<platform::ClipPtr> clips;
    std::uint32_t state = 12345u;
    for (int v = 0; v < kVoices; ++v) {
        std::vector<float> samples(static_cast<std::size_t>(kClipFrames + 97 * v), 0.0f);
        for (float& s : samples) {
            state = state * 1664525u + 1013904223u;
            s = static_cast<float>(state >> 8) / 16777216.0f * 0.05f - 0.025f;
        }
        clips.push_back(platform::AudioClip::mono(std::move(samples)));
    }
    return clips;
}

const std::vector<platform::ClipPtr>& clips() {
    static const std::vector<platform::ClipPtr> instance = makeClips();
    return instance;
}

void mixOurs(benchmark::State& state, float pitch) {
    platform::Mixer mixer;
    mixer.setLowPassEnabled(true);
    mixer.setLowPassCutoff(600.0f);
    std::vector<platform::AudioSource> sources;
    for (int v = 0; v < kVoices; ++v) {
        sources.push_back(mixer.createSource({.clip = clips()[static_cast<std::size_t>(v)],
                                              .volume = 0.8f,
                                              .pitch = pitch,
                                              .loop = true,
                                              .bypassListenerEffects = v % 2 == 0}));
    }
    std::vector<float> out(2 * kBlock, 0.0f);
    for (auto _ : state) {
        mixer.render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

// The listener's low-pass and the limiter, each written the plainest way.
class BareMixEnd {
public:
    std::vector<float> filtered = std::vector<float>(2 * kBlock, 0.0f);
    std::vector<float> dry = std::vector<float>(2 * kBlock, 0.0f);

    // One pole at the cutoff the benchmark sets, on each channel of the listener's bus; then the
    // buses summed and limited into out.
    void finish(std::vector<float>& out) {
        for (int i = 0; i < kBlock; ++i) {
            for (int c = 0; c < 2; ++c) {
                float& y = lowPass_[c];
                y += kPole * (filtered[2 * static_cast<std::size_t>(i) + c] - y);
                out[2 * static_cast<std::size_t>(i) + c] = y + dry[2 * static_cast<std::size_t>(i) + c];
            }
            limit(out[2 * static_cast<std::size_t>(i)], out[2 * static_cast<std::size_t>(i) + 1]);
        }
        std::fill(filtered.begin(), filtered.end(), 0.0f);
        std::fill(dry.begin(), dry.end(), 0.0f);
    }

private:
    static constexpr int kLookAhead = platform::PeakLimiter::kLatencyFrames;
    static constexpr float kCeiling = platform::PeakLimiter::kCeiling;
    const float kPole = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * 600.0f /
                                        static_cast<float>(platform::kAudioSampleRate));

    // The frame fed kLookAhead frames ago goes out, at the gain the loudest frame since needs.
    void limit(float& left, float& right) {
        const float peak = std::max(std::abs(left), std::abs(right));
        while (!peaks_.empty() && peaks_.back().second <= peak) {
            peaks_.pop_back();
        }
        peaks_.emplace_back(frame_, peak);
        if (peaks_.front().first <= frame_ - kLookAhead) {
            peaks_.pop_front();
        }
        const float loudest = peaks_.front().second;
        const float gain = loudest > kCeiling ? kCeiling / loudest : 1.0f;
        const std::size_t at = 2 * static_cast<std::size_t>(frame_ % kLookAhead);
        const float outLeft = delay_[at] * gain;
        const float outRight = delay_[at + 1] * gain;
        delay_[at] = left;
        delay_[at + 1] = right;
        left = outLeft;
        right = outRight;
        ++frame_;
    }

    float lowPass_[2] = {0.0f, 0.0f};
    std::deque<std::pair<long long, float>> peaks_;
    std::vector<float> delay_ = std::vector<float>(2 * kLookAhead, 0.0f);
    long long frame_ = 0;
};

// Half the voices go through the listener's low-pass, as in ours.
std::vector<float>& busOf(BareMixEnd& end, int voice) {
    return voice % 2 == 0 ? end.dry : end.filtered;
}

void mixBare(benchmark::State& state) {
    std::vector<float> out(2 * kBlock, 0.0f);
    std::vector<std::size_t> positions(kVoices, 0);
    BareMixEnd end;
    for (auto _ : state) {
        for (int v = 0; v < kVoices; ++v) {
            const std::vector<std::int16_t>& samples = clips()[static_cast<std::size_t>(v)]->kept();
            std::size_t& position = positions[static_cast<std::size_t>(v)];
            std::vector<float>& bus = busOf(end, v);
            for (int i = 0; i < kBlock; ++i) {
                const float s = static_cast<float>(samples[position]) * kGain;
                bus[2 * static_cast<std::size_t>(i)] += s;
                bus[2 * static_cast<std::size_t>(i) + 1] += s;
                position = position + 1 == samples.size() ? 0 : position + 1;
            }
        }
        end.finish(out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

// Catmull-Rom between the second and third of four neighbouring samples, as any cubic resampler does.
float cubic(float s0, float s1, float s2, float s3, float t) {
    const float a = -0.5f * s0 + 1.5f * s1 - 1.5f * s2 + 0.5f * s3;
    const float b = s0 - 2.5f * s1 + 2.0f * s2 - 0.5f * s3;
    const float c = -0.5f * s0 + 0.5f * s2;
    return ((a * t + b) * t + c) * t + s1;
}

void resampleBare(benchmark::State& state, double pitch) {
    std::vector<float> out(2 * kBlock, 0.0f);
    std::vector<double> positions(kVoices, 0.0);
    BareMixEnd end;
    for (auto _ : state) {
        for (int v = 0; v < kVoices; ++v) {
            const std::vector<std::int16_t>& samples = clips()[static_cast<std::size_t>(v)]->kept();
            const std::size_t n = samples.size();
            double& position = positions[static_cast<std::size_t>(v)];
            std::vector<float>& bus = busOf(end, v);
            for (int i = 0; i < kBlock; ++i) {
                const auto k = static_cast<std::size_t>(position);
                const float t = static_cast<float>(position - static_cast<double>(k));
                // Neighbours wrap only at the loop's seam.
                const bool inside = k >= 1 && k + 2 < n;
                const auto at = [&samples](std::size_t j) { return static_cast<float>(samples[j]); };
                const float s =
                    (inside ? cubic(at(k - 1), at(k), at(k + 1), at(k + 2), t)
                            : cubic(at((k + n - 1) % n), at(k), at((k + 1) % n), at((k + 2) % n), t)) *
                    kGain;
                bus[2 * static_cast<std::size_t>(i)] += s;
                bus[2 * static_cast<std::size_t>(i) + 1] += s;
                position += pitch;
                if (position >= static_cast<double>(n)) {
                    position -= static_cast<double>(n);
                }
            }
        }
        end.finish(out);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
}

constexpr float kPitch = 1.37f;

void oursMix32(benchmark::State& state) {
    mixOurs(state, 1.0f);
}
void oursMix32Pitched(benchmark::State& state) {
    mixOurs(state, kPitch);
}
void bareMix32Pitched(benchmark::State& state) {
    resampleBare(state, kPitch);
}

BENCHMARK(oursMix32)->Name("Ours/Mix32Voices");
BENCHMARK(mixBare)->Name("Bare/Mix32Voices");
BENCHMARK(oursMix32Pitched)->Name("Ours/Mix32VoicesPitched");
BENCHMARK(bareMix32Pitched)->Name("Bare/Mix32VoicesPitched");

// Start-up cost of synthesising every effect and the music loop; it has no bare twin.
void synthesiseLibrary(benchmark::State& state) {
    for (auto _ : state) {
        const platform::ClipLibrary library;
        benchmark::DoNotOptimize(library.all().data());
    }
}
BENCHMARK(synthesiseLibrary)->Name("ClipLibrary/Synthesise")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
