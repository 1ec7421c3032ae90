/*
 * Takes offline measurements of interleaved float audio. Loudness and true peak come from a small
 * owner of one libebur128 state, which is fed frames, padded with silence where a window must be
 * filled, and then read. Band levels come from a power spectrum built once per call with the FFT
 * below, and the remaining measures are direct passes over the samples. Calls share no state,
 * since each builds its own meter, filters or sums. Sample counts are divided by the channel
 * count, so that must be at least 1, and -200 stands in for the infinitely low level of silence.
 */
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
        // The library returns null when it cannot set up the state. The destructor does not run
        // after a throw here, and there is nothing to release.
        if (state_ == nullptr) {
            throw std::bad_alloc();
        }
    }
    ~Ebur128() { ebur128_destroy(&state_); }
    // The state is owned through a raw pointer, so a copy would destroy it a second time.
    Ebur128(const Ebur128&) = delete;
    Ebur128& operator=(const Ebur128&) = delete;

    void add(const float* frames, std::size_t count) {
        // The count is in frames, not samples. A count of 0 never reaches the library, so an empty
        // vector's data pointer may be passed.
        if (count > 0 && ebur128_add_frames_float(state_, frames, count) != EBUR128_SUCCESS) {
            throw std::bad_alloc();
        }
    }
    void addSilence(std::size_t count) {
        const std::vector<float> silence(count * static_cast<std::size_t>(channels_), 0.0f);
        add(silence.data(), count);
    }
    /// Lets window() read stretches up to this long.
    void setWindow(unsigned long milliseconds) {
        // Changing the window discards the audio the library has buffered, so this belongs before
        // the first add(). A window that already has this length is reported as no change, which
        // is not a failure.
        const int result = ebur128_set_max_window(state_, milliseconds);
        if (result != EBUR128_SUCCESS && result != EBUR128_ERROR_NO_CHANGE) {
            throw std::bad_alloc();
        }
    }
    /// Loudness of the last `milliseconds`, in LUFS (-HUGE_VAL for silence).
    double window(unsigned long milliseconds) const {
        // The library leaves the value alone when it refuses the request, as for a window longer
        // than the one set, so that reads as silence too.
        double lufs = -HUGE_VAL;
        ebur128_loudness_window(state_, milliseconds, &lufs);
        return lufs;
    }
    /// The gated integrated loudness of everything added, LUFS (-HUGE_VAL for silence).
    double integrated() const {
        double lufs = -HUGE_VAL;
        ebur128_loudness_global(state_, &lufs);
        return lufs;
    }
    /// The loudness range of everything added, LU.
    double range() const {
        double lu = 0.0;
        ebur128_loudness_range(state_, &lu);
        return lu;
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
    // Reorders the input so that the passes below can work in place: j counts along with i but
    // with its bits reversed, carrying from the top bit down. For 8 points, i = 1, 2, 3 gives j =
    // 4, 2, 6. Swapping only when i < j moves each pair once; without that test the second visit
    // would undo the first.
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
    // Each pass joins neighbouring transforms of half the length into one of the full length, with
    // w stepping round the unit circle. The result is not scaled, so callers must divide by the
    // size themselves.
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

// Takes an amplitude, not a power, hence the factor 20: 0.5 gives about -6 dB. Zero has no
// logarithm and reads as -200.
double toDb(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -200.0;
}

// One biquad section, direct form I in double precision.
struct Section {
    // The coefficients are already divided by a0, which is why run() has no division. The history
    // starts at zero, as if silence came before the signal.
    double b0, b1, b2, a1, a2;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older value must be saved before the newer one replaces it.
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// An RBJ high-pass section of the given Q at 48 kHz.
Section highPassSection(double hz, double q) {
    const double w = 2.0 * std::numbers::pi * hz / kAudioSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 + std::cos(w)) / 2.0 / a0;
    // The numerator b0, -2 b0, b0 sums to zero, so a constant offset is removed entirely. The
    // history fields keep their zero defaults.
    return {b0, -2.0 * b0, b0, -2.0 * std::cos(w) / a0, (1.0 - alpha) / a0};
}

} // namespace

ProgrammeLoudness LoudnessMeter::programme(const std::vector<float>& samples, int channels) {
    // Both modes must be asked for at creation, as the library gathers the blocks for each while
    // frames are added.
    Ebur128 meter(channels, EBUR128_MODE_I | EBUR128_MODE_LRA);
    meter.add(samples.data(), samples.size() / static_cast<std::size_t>(channels));
    const double integrated = meter.integrated();
    const double range = meter.range();
    return {std::isfinite(integrated) ? integrated : -200.0, std::isfinite(range) ? range : 0.0};
}

double LoudnessMeter::stretchLufs(const std::vector<float>& samples, int channels, long long first,
                                  long long frames) {
    const auto total = static_cast<long long>(samples.size()) / channels;
    // Whole milliseconds only: at 48 kHz, 4800 frames make 100 ms, while fewer than 48 make 0 and
    // return as silence below.
    const auto windowMs = static_cast<unsigned long>(frames * 1000 / kAudioSampleRate);
    if (windowMs == 0 || first < 0 || first >= total) {
        return -200.0;
    }
    Ebur128 meter(channels, EBUR128_MODE_M);
    meter.setWindow(windowMs);
    // The weighting filters run over what comes before as a meter playing along would have them.
    const long long from = std::max(0LL, first - kAudioSampleRate / 10);
    const long long to = std::min(total, first + frames);
    if (to > from) {
        meter.add(&samples[static_cast<std::size_t>(from * channels)], static_cast<std::size_t>(to - from));
    }
    // Pads so that the last frame fed is the stretch's last, because the meter can only read back
    // from its end. With 48000 frames in all, first = 45600 and frames = 4800, frames 40800 to
    // 47999 are added and then 2400 of silence; the final 100 ms is then exactly the stretch asked
    // for.
    meter.addSilence(static_cast<std::size_t>(first + frames - std::max(from, to)));
    const double lufs = meter.window(windowMs);
    return std::isfinite(lufs) ? lufs : -200.0;
}

double LoudnessMeter::loudestWindowLufs(const std::vector<float>& samples, int channels) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const auto window = static_cast<std::size_t>(kWindowSeconds * kAudioSampleRate);
    const std::size_t hop = kAudioSampleRate / 100;
    Ebur128 meter(channels, EBUR128_MODE_M);
    // The first window is filled up with silence if the signal is shorter, so one reading is
    // always taken. After that each hop of 10 ms pushes the oldest 10 ms out of the window; a
    // remainder shorter than a hop is not added.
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

// The result can lie above 0 dB, since a waveform may pass full scale between two samples that do
// not.
double LoudnessMeter::truePeakDb(const std::vector<float>& samples, int channels) {
    Ebur128 meter(channels, EBUR128_MODE_TRUE_PEAK);
    meter.add(samples.data(), samples.size() / static_cast<std::size_t>(channels));
    // Silence after the end lets the oversampling filter reach the last samples.
    meter.addSilence(kAudioSampleRate / 100);
    return toDb(meter.truePeak());
}

namespace {

// Must stay a power of two for fft(). At 48 kHz the bins lie about 11.7 Hz apart.
constexpr std::size_t kSpectrumSize = 4096;

// The mean square of the signal carried by each bin of a 4096-point spectrum (both halves counted), summed
// over the channels: a band's level is the sum over its bins. Empty for silence too short to window.
std::vector<double> binPowers(const std::vector<float>& samples, int channels) {
    constexpr std::size_t kHop = kSpectrumSize / 2;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    // A long signal is cut into overlapping Hann-windowed spectra. A short one (a sound's opening, say) is
    // measured whole: a taper at its front would hide the very attack being measured, so only its last 2 ms
    // are faded, to keep the cut from adding highs of its own.
    std::vector<double> window(kSpectrumSize, 0.0);
    const bool whole = frames < kSpectrumSize;
    // A sound of 100 frames fades over its last 50, and at 25 frames from the end the weight is
    // 0.5. A single frame gets a fade of 0 and so a weight of 1, which also keeps the division by
    // the fade from being reached.
    const std::size_t fade = std::min<std::size_t>(frames / 2, kAudioSampleRate / 500);
    for (std::size_t i = 0; i < kSpectrumSize; ++i) {
        if (!whole) {
            window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kSpectrumSize);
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
    // Reached only when there are no frames at all; bandOf() reads the empty result as -200.
    if (windowPower <= 0.0) {
        return {};
    }
    std::vector<std::complex<double>> spectrum(kSpectrumSize);
    std::vector<double> power(kSpectrumSize / 2 + 1, 0.0);
    std::size_t blocks = 0;
    // The first block is always taken, with zeros past a short signal's end; later ones must fit
    // whole. With 10000 frames the blocks start at 0, 2048 and 4096.
    for (std::size_t start = 0; start == 0 || start + kSpectrumSize <= frames; start += kHop) {
        for (int channel = 0; channel < channels; ++channel) {
            for (std::size_t i = 0; i < kSpectrumSize; ++i) {
                const std::size_t frame = start + i;
                const double x = frame < frames ? samples[frame * static_cast<std::size_t>(channels) +
                                                          static_cast<std::size_t>(channel)]
                                                : 0.0;
                spectrum[i] = x * window[i];
            }
            fft(spectrum);
            for (std::size_t bin = 0; bin < power.size(); ++bin) {
                // Both halves of the spectrum, except at the ends.
                const double twice = bin == 0 || bin == kSpectrumSize / 2 ? 1.0 : 2.0;
                power[bin] += twice * std::norm(spectrum[bin]);
            }
        }
        ++blocks;
    }
    // Parseval: the mean square under the window.
    const double scale =
        1.0 / (static_cast<double>(kSpectrumSize) * windowPower * static_cast<double>(blocks));
    // Dividing by the window's own power makes up for what the taper removes, and keeps the zeros
    // after a short signal from lowering its level.
    for (double& p : power) {
        p *= scale;
    }
    return power;
}

// The level of the bins from `lowHz` up to `highHz`, against a full-scale sine (whose mean square is 1/2).
double bandOf(const std::vector<double>& power, double lowHz, double highHz) {
    const double binHz = static_cast<double>(kAudioSampleRate) / kSpectrumSize;
    // Both edges round up and the upper one is left out, so bands that meet share no bin and skip
    // none. From 12000 to 24000 Hz this takes bins 1024 to 2047.
    const auto first = static_cast<std::size_t>(std::ceil(lowHz / binHz));
    const auto last = std::min(static_cast<std::size_t>(std::ceil(highHz / binHz)), power.size());
    double meanSquare = 0.0;
    for (std::size_t bin = first; bin < last; ++bin) {
        meanSquare += power[bin];
    }
    return meanSquare > 0.0 ? 10.0 * std::log10(meanSquare / 0.5) : -200.0;
}

} // namespace

double LoudnessMeter::bandLevelDb(const std::vector<float>& samples, int channels, double lowHz,
                                  double highHz) {
    return bandOf(binPowers(samples, channels), lowHz, highHz);
}

double LoudnessMeter::topOctaveUnderPeakDb(const std::vector<float>& samples, int channels) {
    constexpr double kTop = 12000.0;
    const std::vector<double> power = binPowers(samples, channels);
    double loudest = -200.0;
    // Halves from 12000 down to 46.875, so the lowest octave starts near 23 Hz. For silence both
    // sides are -200 and the difference is 0.
    for (double high = kTop; high > 40.0; high /= 2.0) {
        loudest = std::max(loudest, bandOf(power, high / 2.0, high));
    }
    return bandOf(power, kTop, 2.0 * kTop) - loudest;
}

std::vector<float> LoudnessMeter::highPassed(const std::vector<float>& samples, int channels, double hz) {
    std::vector<float> out(samples.size());
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    // Sections remember past samples, so each channel needs its own fresh pair; sharing one would
    // mix the channels.
    for (int channel = 0; channel < channels; ++channel) {
        // The two sections of a fourth-order Butterworth response.
        Section first = highPassSection(hz, 0.54119610);
        Section second = highPassSection(hz, 1.30656296);
        for (std::size_t i = 0; i < frames; ++i) {
            const std::size_t at = i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel);
            // At the cutoff a section's gain equals its Q, so the two in series give 0.541 * 1.307
            // = 0.707, or 3 dB down.
            out[at] = static_cast<float>(second.run(first.run(samples[at])));
        }
    }
    return out;
}

std::vector<float> LoudnessMeter::foldedToMono(const std::vector<float>& stereo) {
    // Stays interleaved stereo, so the result can be measured with the same channel count as the
    // input.
    std::vector<float> mono(stereo.size());
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        mono[i] = mono[i + 1] = 0.5f * (stereo[i] + stereo[i + 1]);
    }
    return mono;
}

double LoudnessMeter::sideUnderMidDb(const std::vector<float>& stereo) {
    double mid = 0.0;
    double side = 0.0;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const double m = 0.5 * (static_cast<double>(stereo[i]) + stereo[i + 1]);
        const double d = 0.5 * (static_cast<double>(stereo[i]) - stereo[i + 1]);
        mid += m * m;
        side += d * d;
    }
    // Tested before the mid power, so silence reads as mono. A sound on one side only has equal
    // mid and side and gives 0 dB.
    if (side <= 0.0) {
        return -200.0;
    }
    return mid > 0.0 ? 10.0 * std::log10(side / mid) : 200.0;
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
    // The peak's own frame always ends this search. In silence the threshold is 0 and no level
    // lies under it, so the onset stays at the first frame and the result is 0; only a signal
    // without frames reaches the return below.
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
    // Needs no bound: the frame that set the early peak lies ahead and is at least half of it.
    // Reaching it 240 frames after the onset gives 0.005 s at 48 kHz.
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
    // Signed, so that the start of the span around an early frame can fall below 0 before it is
    // clamped. Anything past the shorter signal is ignored.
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
        // The least-squares gain over up to 241 frames at 48 kHz, fewer near the ends. A copy at
        // half volume fits with 0.5 and leaves next to no error. Where the reference is silent the
        // gain is 0, so whatever the output holds there counts as distortion.
        const double gain = p > 0.0 ? (cross[to] - cross[from]) / p : 0.0;
        const double fitted = gain * reference[static_cast<std::size_t>(i)];
        const double error = output[static_cast<std::size_t>(i)] - fitted;
        signal += fitted * fitted;
        distortion += error * error;
    }
    return distortion > 0.0 ? 10.0 * std::log10(signal / distortion) : 200.0;
}

} // namespace platform
