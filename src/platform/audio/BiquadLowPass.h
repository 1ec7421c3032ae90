#pragma once
// The listener's low-pass: a second-order Butterworth section (the RBJ cookbook low-pass with Q = 1/sqrt 2)
// on each of the two channels, whose cutoff glides towards its target so that per-frame changes never click.

namespace platform {

/// Stereo low-pass biquad with a gliding cutoff; runs on the audio thread only.
class BiquadLowPass {
public:
    /// Quality factor of the section: maximally flat, no resonant bump.
    static constexpr double kQ = 0.70710678118654752;
    /// Time constant of the cutoff's glide (in log-frequency), long enough to hide per-frame steps.
    static constexpr double kGlideSeconds = 0.006;
    /// Coefficients are recomputed once per this many frames while gliding.
    static constexpr int kGlideBlock = 16;

    explicit BiquadLowPass(double sampleRate, double cutoffHz = 22000.0);

    /// The frequency the cutoff glides to; clamped to 10 Hz ... just below the Nyquist frequency.
    void setTarget(double cutoffHz);
    /// Jumps straight to a cutoff (no glide), e.g. before the first block.
    void snapTo(double cutoffHz);
    /// Cutoff in use right now (moves towards the target while processing).
    double currentCutoff() const;
    /// Filters interleaved stereo samples in place.
    void process(float* interleaved, int frames);
    /// Forgets the signal history (silence in, silence out).
    void reset();

private:
    double clampCutoff(double cutoffHz) const;
    void computeCoefficients(double cutoffHz);

    double sampleRate_ = 48000.0;
    double logCutoff_ = 0.0;
    double logTarget_ = 0.0;
    double glideFactor_ = 0.0;
    int framesToNextUpdate_ = 0;
    float b0_ = 1.0f;
    float b1_ = 0.0f;
    float b2_ = 0.0f;
    float a1_ = 0.0f;
    float a2_ = 0.0f;
    // Transposed direct form II state, two words per channel.
    float z1_[2] = {0.0f, 0.0f};
    float z2_[2] = {0.0f, 0.0f};
};

} // namespace platform
