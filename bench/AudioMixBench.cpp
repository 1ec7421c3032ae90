// Mixing cost: one 10 ms block of 32 sounding voices through our mixer (gain ramps, resampling, the
// listener's low-pass on half of them, the limiter), next to a bare loop that only sums the same samples.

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

void oursMix32(benchmark::State& state) {
    mixOurs(state, 1.0f);
}
void oursMix32Pitched(benchmark::State& state) {
    mixOurs(state, 1.37f);
}

BENCHMARK(oursMix32)->Name("Ours/Mix32Voices");
BENCHMARK(mixBare)->Name("Bare/Mix32Voices");
BENCHMARK(oursMix32Pitched)->Name("Ours/Mix32VoicesPitched");
BENCHMARK(mixBare)->Name("Bare/Mix32VoicesPitched");

// Start-up cost of synthesising every effect and the music loop; it has no bare twin.
void synthesiseLibrary(benchmark::State& state) {
    for (auto _ : state) {
        const platform::ClipLibrary library;
        benchmark::DoNotOptimize(library.all().data());
    }
}
BENCHMARK(synthesiseLibrary)->Name("ClipLibrary/Synthesise")->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
