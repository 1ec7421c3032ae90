#include "platform/audio/BiquadLowPass.h"

#include <algorithm>
#include <cmath>

namespace platform {

BiquadLowPass::BiquadLowPass(double sampleRate, double cutoffHz)
    : sampleRate_(sampleRate),
      glideFactor_(1.0 - std::exp(-static_cast<double>(kGlideBlock) / (kGlideSeconds * sampleRate))) {
    snapTo(cutoffHz);
}

double BiquadLowPass::clampCutoff(double cutoffHz) const {
    // Above about 0.48 of the rate the bilinear transform's warping makes the section meaningless.
    return std::clamp(cutoffHz, 10.0, 0.48 * sampleRate_);
}

void BiquadLowPass::setTarget(double cutoffHz) {
    logTarget_ = std::log(clampCutoff(cutoffHz));
}

void BiquadLowPass::snapTo(double cutoffHz) {
    setTarget(cutoffHz);
    logCutoff_ = logTarget_;
    blockTarget_ = coefficientsFor(std::exp(logCutoff_));
    current_ = blockTarget_;
    step_ = kNoChange;
    framesToNextUpdate_ = 0;
}

void BiquadLowPass::reset() {
    x1_[0] = x1_[1] = x2_[0] = x2_[1] = 0.0f;
    y1_[0] = y1_[1] = y2_[0] = y2_[1] = 0.0f;
}

BiquadLowPass::Coefficients BiquadLowPass::coefficientsFor(double cutoffHz) const {
    const double w0 = 2.0 * 3.14159265358979323846 * cutoffHz / sampleRate_;
    const double cosW0 = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * kQ);
    const double a0 = 1.0 + alpha;
    Coefficients c;
    c.b0 = static_cast<float>((1.0 - cosW0) / 2.0 / a0);
    c.b1 = static_cast<float>((1.0 - cosW0) / a0);
    c.b2 = c.b0;
    c.a1 = static_cast<float>(-2.0 * cosW0 / a0);
    c.a2 = static_cast<float>((1.0 - alpha) / a0);
    return c;
}

void BiquadLowPass::process(float* interleaved, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (framesToNextUpdate_ == 0) {
            // Land exactly on the coefficients the last block ramped towards, then aim at the next point of
            // the glide. The glide runs in log-frequency so a move from 22 kHz to 300 Hz sounds even
            // throughout.
            current_ = blockTarget_;
            step_ = kNoChange;
            if (logCutoff_ != logTarget_) {
                logCutoff_ += (logTarget_ - logCutoff_) * glideFactor_;
                if (std::abs(logTarget_ - logCutoff_) < 1e-4) {
                    logCutoff_ = logTarget_;
                }
                blockTarget_ = coefficientsFor(std::exp(logCutoff_));
                // Ramping the coefficients sample by sample keeps each change tiny: a jump of the whole set
                // at once, near the top of the range especially, kicks the filter and clicks.
                const float inverse = 1.0f / kGlideBlock;
                step_.b0 = (blockTarget_.b0 - current_.b0) * inverse;
                step_.b1 = (blockTarget_.b1 - current_.b1) * inverse;
                step_.b2 = (blockTarget_.b2 - current_.b2) * inverse;
                step_.a1 = (blockTarget_.a1 - current_.a1) * inverse;
                step_.a2 = (blockTarget_.a2 - current_.a2) * inverse;
            }
            framesToNextUpdate_ = kGlideBlock;
        }
        float* sample = interleaved + 2 * frame;
        for (int channel = 0; channel < 2; ++channel) {
            // Direct form I: the state is the signal itself (past inputs and outputs), not a mix weighted by
            // the coefficients, which suits coefficients that move.
            const float in = sample[channel];
            const float out = current_.b0 * in + current_.b1 * x1_[channel] + current_.b2 * x2_[channel] -
                              current_.a1 * y1_[channel] - current_.a2 * y2_[channel];
            x2_[channel] = x1_[channel];
            x1_[channel] = in;
            y2_[channel] = y1_[channel];
            // Flush a decayed tail to zero: denormal outputs would make silence costly.
            y1_[channel] = std::abs(out) < 1e-20f ? 0.0f : out;
            sample[channel] = out;
        }
        current_.b0 += step_.b0;
        current_.b1 += step_.b1;
        current_.b2 += step_.b2;
        current_.a1 += step_.a1;
        current_.a2 += step_.a2;
        --framesToNextUpdate_;
    }
}

} // namespace platform
