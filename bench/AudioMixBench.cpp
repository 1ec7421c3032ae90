// Mixing cost: one 10 ms block of 32 sounding voices through our mixer (gain ramps, resampling, the
// listener's low-pass on half of them, the limiter), next to the simplest loop doing the same reading:
// a plain sum of the samples at pitch 1, and a plain cubic resampler of the same voices when pitched.

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int kVoices = 32;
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

void mixBare(benchmark::State& state) {
    std::vector<float> out(2 * kBlock, 0.0f);
    std::vector<std::size_t> positions(kVoices, 0);
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (int v = 0; v < kVoices; ++v) {
            const std::vector<float>& samples = clips()[static_cast<std::size_t>(v)]->samples();
            std::size_t& position = positions[static_cast<std::size_t>(v)];
            for (int i = 0; i < kBlock; ++i) {
                const float s = samples[position] * 0.8f;
                out[2 * static_cast<std::size_t>(i)] += s;
                out[2 * static_cast<std::size_t>(i) + 1] += s;
                position = position + 1 == samples.size() ? 0 : position + 1;
            }
        }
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
    for (auto _ : state) {
        std::fill(out.begin(), out.end(), 0.0f);
        for (int v = 0; v < kVoices; ++v) {
            const std::vector<float>& samples = clips()[static_cast<std::size_t>(v)]->samples();
            const std::size_t n = samples.size();
            double& position = positions[static_cast<std::size_t>(v)];
            for (int i = 0; i < kBlock; ++i) {
                const auto k = static_cast<std::size_t>(position);
                const float t = static_cast<float>(position - static_cast<double>(k));
                // Neighbours wrap only at the loop's seam.
                const bool inside = k >= 1 && k + 2 < n;
                const float s = (inside ? cubic(samples[k - 1], samples[k], samples[k + 1], samples[k + 2], t)
                                        : cubic(samples[(k + n - 1) % n], samples[k], samples[(k + 1) % n],
                                                samples[(k + 2) % n], t)) *
                                0.8f;
                out[2 * static_cast<std::size_t>(i)] += s;
                out[2 * static_cast<std::size_t>(i) + 1] += s;
                position += pitch;
                if (position >= static_cast<double>(n)) {
                    position -= static_cast<double>(n);
                }
            }
        }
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
