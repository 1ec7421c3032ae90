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
    static constexpr double kGlideSeconds = 0.01;
    /// While gliding, the cutoff advances once per this many frames and the coefficients ramp linearly
    /// between.
    static constexpr int kGlideBlock = 16;

    explicit BiquadLowPass(double sampleRate, double cutoffHz = 22000.0);

    /// The frequency the cutoff glides to; clamped to 10 Hz ... just below the Nyquist frequency.
    void setTarget(double cutoffHz);
    /// Jumps straight to a cutoff (no glide), e.g. before the first block.
    void snapTo(double cutoffHz);
    /// Filters interleaved stereo samples in place.
    void process(float* interleaved, int frames);
    /// Forgets the signal history (silence in, silence out).
    void reset();

private:
    struct Coefficients {
        float b0 = 1.0f;
        float b1 = 0.0f;
        float b2 = 0.0f;
        float a1 = 0.0f;
        float a2 = 0.0f;
    };
    // The per-sample ramp of coefficients that stay where they are.
    static constexpr Coefficients kNoChange{0.0f, 0.0f, 0.0f, 0.0f, 0.0f};

    double clampCutoff(double cutoffHz) const;
    Coefficients coefficientsFor(double cutoffHz) const;

    double sampleRate_ = 48000.0;
    double logCutoff_ = 0.0;
    double logTarget_ = 0.0;
    double glideFactor_ = 0.0;
    int framesToNextUpdate_ = 0;
    Coefficients current_{};
    Coefficients step_ = kNoChange;
    Coefficients blockTarget_{};
    // Direct form I state per channel: the last two inputs and outputs.
    float x1_[2] = {0.0f, 0.0f};
    float x2_[2] = {0.0f, 0.0f};
    float y1_[2] = {0.0f, 0.0f};
    float y2_[2] = {0.0f, 0.0f};
};

} // namespace platform
