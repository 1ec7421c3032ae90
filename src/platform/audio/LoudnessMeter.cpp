#include "platform/audio/LoudnessMeter.h"

#include "platform/audio/AudioClip.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <new>
#include <numbers>

namespace platform {
namespace {

// One libebur128 measurement of interleaved float frames at the clip rate.
class Ebur128 {
public:
    Ebur128(int channels, int mode)
        : state_(ebur128_init(static_cast<unsigned int>(channels), kAudioSampleRate, mode)),
          channels_(channels) {
        if (state_ == nullptr) {
            throw std::bad_alloc();
        }
    }
    ~Ebur128() { ebur128_destroy(&state_); }
    Ebur128(const Ebur128&) = delete;
    Ebur128& operator=(const Ebur128&) = delete;

    void add(const float* frames, std::size_t count) {
        if (count > 0 && ebur128_add_frames_float(state_, frames, count) != EBUR128_SUCCESS) {
            throw std::bad_alloc();
        }
    }
    void addSilence(std::size_t count) {
        const std::vector<float> silence(count * static_cast<std::size_t>(channels_), 0.0f);
        add(silence.data(), count);
    }
    /// Loudness of the last 400 ms, in LUFS (-HUGE_VAL for silence).
    double momentary() const {
        double lufs = -HUGE_VAL;
        ebur128_loudness_momentary(state_, &lufs);
        return lufs;
    }
    /// The largest true peak of any channel, as a magnitude.
    double truePeak() const {
        double peak = 0.0;
        for (int channel = 0; channel < channels_; ++channel) {
            double value = 0.0;
            ebur128_true_peak(state_, static_cast<unsigned int>(channel), &value);
            peak = std::max(peak, value);
        }
        return peak;
    }

private:
    ebur128_state* state_;
    int channels_;
};

// In-place radix-2 transform; the size is a power of two.
void fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(x[i], x[j]);
        }
    }
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> turn =
            std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t i = 0; i < n; i += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = x[i + k];
                const std::complex<double> odd = x[i + k + length / 2] * w;
                x[i + k] = even + odd;
                x[i + k + length / 2] = even - odd;
                w *= turn;
            }
        }
    }
}

double toDb(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -200.0;
}

} // namespace

double LoudnessMeter::loudestWindowLufs(const std::vector<float>& samples, int channels) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const auto window = static_cast<std::size_t>(kWindowSeconds * kAudioSampleRate);
    const std::size_t hop = kAudioSampleRate / 100;
    Ebur128 meter(channels, EBUR128_MODE_M);
    std::size_t added = std::min(window, frames);
    meter.add(samples.data(), added);
    meter.addSilence(window - added);
    double loudest = meter.momentary();
    for (; added + hop <= frames; added += hop) {
        meter.add(&samples[added * static_cast<std::size_t>(channels)], hop);
        loudest = std::max(loudest, meter.momentary());
    }
    return std::isfinite(loudest) ? loudest : -200.0;
}

double LoudnessMeter::truePeakDb(const std::vector<float>& samples, int channels) {
    Ebur128 meter(channels, EBUR128_MODE_TRUE_PEAK);
    meter.add(samples.data(), samples.size() / static_cast<std::size_t>(channels));
    // Silence after the end lets the oversampling filter reach the last samples.
    meter.addSilence(kAudioSampleRate / 100);
    return toDb(meter.truePeak());
}

double LoudnessMeter::bandLevelDb(const std::vector<float>& samples, int channels, double lowHz,
                                  double highHz) {
    constexpr std::size_t kSize = 4096;
    constexpr std::size_t kHop = kSize / 2;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    // A long signal is cut into overlapping Hann-windowed spectra. A short one (a sound's opening, say) is
    // measured whole: a taper at its front would hide the very attack being measured, so only its last 2 ms
    // are faded, to keep the cut from adding highs of its own.
    std::vector<double> window(kSize, 0.0);
    const bool whole = frames < kSize;
    const std::size_t fade = std::min<std::size_t>(frames / 2, kAudioSampleRate / 500);
    for (std::size_t i = 0; i < kSize; ++i) {
        if (!whole) {
            window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kSize);
        } else if (i < frames) {
            const std::size_t left = frames - i;
            window[i] = left >= fade ? 1.0
                                     : 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(left) /
                                                            static_cast<double>(fade));
        }
    }
    double windowPower = 0.0;
    for (const double w : window) {
        windowPower += w * w;
    }
    if (windowPower <= 0.0) {
        return -200.0;
    }
    const double binHz = static_cast<double>(kAudioSampleRate) / kSize;
    const auto first = static_cast<std::size_t>(std::ceil(lowHz / binHz));
    const auto last = std::min(static_cast<std::size_t>(std::ceil(highHz / binHz)), kSize / 2 + 1);
    std::vector<std::complex<double>> spectrum(kSize);
    double power = 0.0;
    std::size_t blocks = 0;
    for (std::size_t start = 0; start == 0 || start + kSize <= frames; start += kHop) {
        for (int channel = 0; channel < channels; ++channel) {
            for (std::size_t i = 0; i < kSize; ++i) {
                const std::size_t frame = start + i;
                const double x = frame < frames ? samples[frame * static_cast<std::size_t>(channels) +
                                                          static_cast<std::size_t>(channel)]
                                                : 0.0;
                spectrum[i] = x * window[i];
            }
            fft(spectrum);
            for (std::size_t bin = first; bin < last; ++bin) {
                // Both halves of the spectrum, except at the ends.
                const double twice = bin == 0 || bin == kSize / 2 ? 1.0 : 2.0;
                power += twice * std::norm(spectrum[bin]);
            }
        }
        ++blocks;
    }
    // Parseval: the mean square under the window; a full-scale sine's mean square is 1/2.
    const double meanSquare =
        power / (static_cast<double>(kSize) * windowPower * static_cast<double>(blocks));
    return meanSquare > 0.0 ? 10.0 * std::log10(meanSquare / 0.5) : -200.0;
}

double LoudnessMeter::riseSeconds(const std::vector<float>& samples, int channels) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    auto level = [&](std::size_t frame) {
        float loudest = 0.0f;
        for (int c = 0; c < channels; ++c) {
            loudest = std::max(
                loudest,
                std::abs(samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)]));
        }
        return loudest;
    };
    float peak = 0.0f;
    for (std::size_t i = 0; i < frames; ++i) {
        peak = std::max(peak, level(i));
    }
    std::size_t onset = 0;
    while (onset < frames && level(onset) < 1e-3f * peak) {
        ++onset;
    }
    if (onset == frames) {
        return 0.0;
    }
    const std::size_t end = std::min(frames, onset + static_cast<std::size_t>(0.03 * kAudioSampleRate));
    float early = 0.0f;
    for (std::size_t i = onset; i < end; ++i) {
        early = std::max(early, level(i));
    }
    std::size_t half = onset;
    while (level(half) < 0.5f * early) {
        ++half;
    }
    return static_cast<double>(half - onset) / kAudioSampleRate;
}

double LoudnessMeter::samplePeakDb(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return toDb(peak);
}

double LoudnessMeter::signalToDistortionDb(const std::vector<float>& reference,
                                           const std::vector<float>& output) {
    const auto n = static_cast<long>(std::min(reference.size(), output.size()));
    const long half = kAudioSampleRate / 400;
    // Running sums of reference*output and reference^2, so each frame's fit is two subtractions.
    std::vector<double> cross(static_cast<std::size_t>(n) + 1, 0.0);
    std::vector<double> power(static_cast<std::size_t>(n) + 1, 0.0);
    for (long i = 0; i < n; ++i) {
        const double r = reference[static_cast<std::size_t>(i)];
        cross[static_cast<std::size_t>(i + 1)] =
            cross[static_cast<std::size_t>(i)] + r * output[static_cast<std::size_t>(i)];
        power[static_cast<std::size_t>(i + 1)] = power[static_cast<std::size_t>(i)] + r * r;
    }
    double signal = 0.0;
    double distortion = 0.0;
    for (long i = 0; i < n; ++i) {
        const auto from = static_cast<std::size_t>(std::max(0L, i - half));
        const auto to = static_cast<std::size_t>(std::min(n, i + half + 1));
        const double p = power[to] - power[from];
        const double gain = p > 0.0 ? (cross[to] - cross[from]) / p : 0.0;
        const double fitted = gain * reference[static_cast<std::size_t>(i)];
        const double error = output[static_cast<std::size_t>(i)] - fitted;
        signal += fitted * fitted;
        distortion += error * error;
    }
    return distortion > 0.0 ? 10.0 * std::log10(signal / distortion) : 200.0;
}

} // namespace platform
