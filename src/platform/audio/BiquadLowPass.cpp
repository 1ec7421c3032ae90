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

void BiquadLowPass::setTarget(double cutoffHz) { logTarget_ = std::log(clampCutoff(cutoffHz)); }

void BiquadLowPass::snapTo(double cutoffHz) {
    setTarget(cutoffHz);
    logCutoff_ = logTarget_;
    computeCoefficients(std::exp(logCutoff_));
    framesToNextUpdate_ = 0;
}

double BiquadLowPass::currentCutoff() const { return std::exp(logCutoff_); }

void BiquadLowPass::reset() {
    z1_[0] = z1_[1] = 0.0f;
    z2_[0] = z2_[1] = 0.0f;
}

void BiquadLowPass::computeCoefficients(double cutoffHz) {
    const double w0 = 2.0 * 3.14159265358979323846 * cutoffHz / sampleRate_;
    const double cosW0 = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * kQ);
    const double a0 = 1.0 + alpha;
    b0_ = static_cast<float>((1.0 - cosW0) / 2.0 / a0);
    b1_ = static_cast<float>((1.0 - cosW0) / a0);
    b2_ = b0_;
    a1_ = static_cast<float>(-2.0 * cosW0 / a0);
    a2_ = static_cast<float>((1.0 - alpha) / a0);
}

void BiquadLowPass::process(float* interleaved, int frames) {
    int done = 0;
    while (done < frames) {
        if (framesToNextUpdate_ == 0) {
            // Glide in log-frequency so a move from 22 kHz to 300 Hz sounds even, not sudden at the end.
            if (logCutoff_ != logTarget_) {
                logCutoff_ += (logTarget_ - logCutoff_) * glideFactor_;
                if (std::abs(logTarget_ - logCutoff_) < 1e-4) {
                    logCutoff_ = logTarget_;
                }
                computeCoefficients(std::exp(logCutoff_));
            }
            framesToNextUpdate_ = kGlideBlock;
        }
        const int run = std::min(frames - done, framesToNextUpdate_);
        for (int channel = 0; channel < 2; ++channel) {
            float z1 = z1_[channel];
            float z2 = z2_[channel];
            float* sample = interleaved + 2 * done + channel;
            for (int i = 0; i < run; ++i, sample += 2) {
                const float in = *sample;
                const float out = b0_ * in + z1;
                z1 = b1_ * in - a1_ * out + z2;
                z2 = b2_ * in - a2_ * out;
                *sample = out;
            }
            // Flush a decayed tail to zero: denormal state words would make silence costly.
            z1_[channel] = std::abs(z1) < 1e-20f ? 0.0f : z1;
            z2_[channel] = std::abs(z2) < 1e-20f ? 0.0f : z2;
        }
        done += run;
        framesToNextUpdate_ -= run;
    }
}

} // namespace platform
