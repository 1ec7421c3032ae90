#include "platform/audio/Synth.h"

#include "platform/audio/LoudnessMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Length of the ramp that ends every layer, in seconds.
constexpr double kEndRamp = 0.004;

// The polynomial band-limited step: subtracting it at a waveform's jump removes most of the aliasing.
double polyBlep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Sine by table lookup with linear interpolation (error below -140 dB): a libm call per sample would make
// the music take a large part of start-up.
class SineTable {
public:
    static constexpr int kSize = 4096;
    SineTable() {
        for (int i = 0; i <= kSize; ++i) {
            values_[static_cast<std::size_t>(i)] = std::sin(2.0 * std::numbers::pi * i / kSize);
        }
    }
    // Phase in cycles, 0 <= phase < 1.
    double at(double phase) const {
        const double scaled = phase * kSize;
        const int index = static_cast<int>(scaled);
        const double t = scaled - index;
        const double a = values_[static_cast<std::size_t>(index)];
        return a + (values_[static_cast<std::size_t>(index) + 1] - a) * t;
    }

private:
    double values_[kSize + 1] = {};
};

const SineTable& sineTable() {
    static const SineTable table;
    return table;
}

double oscillator(Synth::Wave wave, double phase, double increment) {
    switch (wave) {
    case Synth::Wave::Sine:
        return sineTable().at(phase);
    case Synth::Wave::Triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Synth::Wave::Square: {
        const double naive = phase < 0.5 ? 1.0 : -1.0;
        double shifted = phase + 0.5;
        shifted -= std::floor(shifted);
        return naive + polyBlep(phase, increment) - polyBlep(shifted, increment);
    }
    case Synth::Wave::Saw:
        return 2.0 * phase - 1.0 - polyBlep(phase, increment);
    }
    return 0.0;
}

// Walks an envelope sample by sample with multiplications instead of an exp per sample.
class EnvelopeCursor {
public:
    EnvelopeCursor(const Synth::Envelope& envelope, std::size_t frames)
        : attackFrames_(envelope.attack * kAudioSampleRate),
          holdEnd_(attackFrames_ + envelope.hold * kAudioSampleRate),
          decayFactor_(std::exp(-1.0 / (envelope.decay * kAudioSampleRate))),
          frames_(static_cast<double>(frames)), rampFrames_(kEndRamp * kAudioSampleRate) {}

    double next() {
        double level = 0.0;
        if (frame_ < attackFrames_) {
            level = frame_ / attackFrames_;
        } else if (frame_ < holdEnd_) {
            level = 1.0;
        } else {
            level = decayLevel_;
            decayLevel_ *= decayFactor_;
        }
        const double toEnd = frames_ - frame_;
        frame_ += 1.0;
        return toEnd < rampFrames_ ? level * toEnd / rampFrames_ : level;
    }

private:
    double attackFrames_ = 0.0;
    double holdEnd_ = 0.0;
    double decayFactor_ = 1.0;
    double decayLevel_ = 1.0;
    double frames_ = 0.0;
    double rampFrames_ = 0.0;
    double frame_ = 0.0;
};

// Where every noise layer rolls off: the ear hears little above it but hiss.
constexpr double kNoiseCeilingHz = 10000.0;

// A fourth-order Butterworth low-pass as two RBJ sections (the Q of each from the Butterworth poles).
class FourPoleLowPass {
public:
    explicit FourPoleLowPass(double hz) : sections_{section(hz, 0.54119610), section(hz, 1.30656296)} {}

    double run(double x) {
        for (Section& s : sections_) {
            const double y = s.b0 * x + s.b1 * s.x1 + s.b0 * s.x2 - s.a1 * s.y1 - s.a2 * s.y2;
            s.x2 = s.x1;
            s.x1 = x;
            s.y2 = s.y1;
            s.y1 = y;
            x = y;
        }
        return x;
    }

private:
    // Low-pass sections have b2 equal to b0.
    struct Section {
        double b0, b1, a1, a2;
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    };

    static Section section(double hz, double q) {
        const double w = 2.0 * std::numbers::pi * hz / kAudioSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        const double b0 = (1.0 - std::cos(w)) / 2.0 / a0;
        return {b0, 2.0 * b0, -2.0 * std::cos(w) / a0, (1.0 - alpha) / a0};
    }

    Section sections_[2];
};

float peakOf(const std::vector<float>& samples) {
    float loudest = 0.0f;
    for (float sample : samples) {
        loudest = std::max(loudest, std::abs(sample));
    }
    return loudest;
}

} // namespace

Synth::Synth(double seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::max(seconds, 0.0) * kAudioSampleRate), 0.0f),
      noiseState_(seed == 0 ? 0x9E3779B9u : seed) {}

double Synth::noteHz(double midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

double Synth::ringOut(const Envelope& envelope) {
    // 70 dB, a factor of about 3162, is ln(3162) time constants of the decay; the margin over 60 dB keeps a
    // saturated sound's tail, lifted against its squashed peak, under -50 dB too.
    return envelope.attack + envelope.hold + std::log(3162.3) * envelope.decay;
}

float Synth::nextNoise() {
    // xorshift32: fast, and the same sequence on every platform for a given seed.
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
}

void Synth::add(const Tone& tone) {
    const auto first = std::min(static_cast<std::size_t>(tone.start * kAudioSampleRate), samples_.size());
    const std::size_t count =
        std::min(static_cast<std::size_t>(tone.length * kAudioSampleRate), samples_.size() - first);
    // An exponential glide is a constant ratio per sample.
    const double ratio = std::pow(tone.to / tone.from, 1.0 / (tone.length * kAudioSampleRate));
    const double vibratoStep = tone.vibratoHz / kAudioSampleRate;
    EnvelopeCursor envelope(tone.envelope, count);
    double hz = tone.from;
    double phase = 0.0;
    double vibratoPhase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        double bent = hz;
        if (tone.vibratoDepth > 0.0) {
            bent *= 1.0 + tone.vibratoDepth * sineTable().at(vibratoPhase);
            vibratoPhase += vibratoStep;
            vibratoPhase -= std::floor(vibratoPhase);
        }
        const double increment = std::min(bent / kAudioSampleRate, 0.5);
        samples_[first + i] +=
            static_cast<float>(tone.amplitude * envelope.next() * oscillator(tone.wave, phase, increment));
        phase += increment;
        phase -= std::floor(phase);
        hz *= ratio;
    }
}

void Synth::add(const Noise& noise) {
    const auto first = std::min(static_cast<std::size_t>(noise.start * kAudioSampleRate), samples_.size());
    const std::size_t count =
        std::min(static_cast<std::size_t>(noise.length * kAudioSampleRate), samples_.size() - first);
    const double ratio = std::pow(noise.cutoffTo / noise.cutoffFrom, 1.0 / (noise.length * kAudioSampleRate));
    const double damping = 1.0 / std::max(noise.q, 0.1);
    EnvelopeCursor envelope(noise.envelope, count);
    double cutoff = noise.cutoffFrom;
    double f = 0.0;
    // Chamberlin state-variable filter; stable while its frequency stays below about a sixth of the rate.
    double low = 0.0;
    double band = 0.0;
    FourPoleLowPass ceiling(kNoiseCeilingHz);
    for (std::size_t i = 0; i < count; ++i) {
        // The filter frequency changes slowly: refreshing it every 32 samples is inaudible and cheap.
        if (i % 32 == 0) {
            f = 2.0 * std::sin(std::numbers::pi * std::min(cutoff, 7000.0) / kAudioSampleRate);
        }
        const double input = nextNoise();
        low += f * band;
        const double high = input - low - damping * band;
        band += f * high;
        const double picked = noise.band == Band::LowPass ? low : noise.band == Band::BandPass ? band : high;
        samples_[first + i] += static_cast<float>(noise.amplitude * envelope.next() * ceiling.run(picked));
        cutoff *= ratio;
    }
}

void Synth::lowPass(double hz) {
    FourPoleLowPass filter(hz);
    for (float& sample : samples_) {
        sample = static_cast<float>(filter.run(sample));
    }
}

std::vector<float> Synth::finished(float peak, float drive) const {
    std::vector<float> out = samples_;
    const float rawPeak = peakOf(out);
    if (drive > 0.0f && rawPeak > 0.0f) {
        // Soft saturation: a blast's first crack no longer dwarfs its body, so it sounds big at a sane peak.
        for (float& sample : out) {
            sample = std::tanh(drive * sample / rawPeak);
        }
    }
    // One-pole DC blocker at about 20 Hz: filtered noise and asymmetric shapes leave an offset otherwise.
    const float r = 1.0f - static_cast<float>(2.0 * std::numbers::pi * 20.0 / kAudioSampleRate);
    float previousIn = 0.0f;
    float previousOut = 0.0f;
    for (float& sample : out) {
        const float y = sample - previousIn + r * previousOut;
        previousIn = sample;
        previousOut = y;
        sample = y;
    }
    // The blocker's own tail may leave the last sample off zero: ramp both ends to silence, the start only
    // briefly so that attacks stay crisp.
    const std::size_t startRamp = std::min<std::size_t>(out.size() / 2, 24);
    const std::size_t endRamp = std::min<std::size_t>(out.size() / 2, 96);
    for (std::size_t i = 0; i < startRamp; ++i) {
        out[i] *= static_cast<float>(i) / static_cast<float>(startRamp);
    }
    for (std::size_t i = 0; i < endRamp; ++i) {
        out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(endRamp);
    }
    const float loudest = peakOf(out);
    if (loudest > 0.0f) {
        const float scale = peak / loudest;
        for (float& sample : out) {
            sample *= scale;
        }
    }
    return out;
}

std::vector<float> Synth::finishedAt(double lufs, float ceiling, float drive) const {
    std::vector<float> out = finished(1.0f, drive);
    const double measured = LoudnessMeter::loudestWindowLufs(out, 1);
    const float peak = peakOf(out);
    if (peak <= 0.0f) {
        return out;
    }
    const auto scale = std::min(static_cast<float>(std::pow(10.0, (lufs - measured) / 20.0)), ceiling / peak);
    for (float& sample : out) {
        sample *= scale;
    }
    return out;
}

} // namespace platform
