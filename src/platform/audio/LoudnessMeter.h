#pragma once
// Measures of how loud a sound is to a listener and how clean it stays: the loudness unit of broadcast
// metering (K-weighted, in LUFS), the level between samples, and the distortion a gain change leaves behind.
// Used by the loudness report and by the tests that keep the mix balanced.

#include "platform/audio/AudioClip.h"

#include <vector>

namespace platform {

/// The K-weighted power of a signal summed over its channels a millisecond at a time: what the loudness of
/// any stretch of it is read from, and the gated measures of a whole programme (broadcast metering's
/// integrated loudness and loudness range).
class LoudnessTrace {
public:
    /// Frames of one step of the trace.
    static constexpr int kBlockFrames = kAudioSampleRate / 1000;

    /// The trace of interleaved float audio at the clip rate.
    LoudnessTrace(const std::vector<float>& samples, int channels);

    /// Frames traced.
    long long frames() const { return frames_; }
    /// The loudness of `frames` frames from `first` (both taken to whole milliseconds), in LUFS; what lies
    /// past the end counts as silence. Silence reads as -200.
    double lufs(long long first, long long frames) const;
    /// The loudest 400 ms stretch (stepped every 10 ms; a shorter signal is one window padded with silence).
    double loudestWindowLufs() const;
    /// The integrated loudness of the whole: the mean of its 400 ms blocks (stepped every 100 ms) that read
    /// above -70 LUFS and above 10 units under the mean of those.
    double integratedLufs() const;
    /// The loudness range: how far apart its quieter (10th percentile) and louder (95th) 3 s stretches
    /// (stepped every 100 ms) lie, of those above -70 LUFS and above 20 units under their mean, in LU.
    double rangeLu() const;

private:
    /// The K-weighted energy of the blocks [first, first + count), past the end counting as silence.
    double energy(long long first, long long count) const;
    /// The mean-square loudness of every `window` blocks stepped by `hop`, for whole windows only.
    std::vector<double> windows(long long window, long long hop) const;

    // Running sums of the blocks' energies; the last block may be partly filled.
    std::vector<double> sums_;
    long long frames_ = 0;
};

/// Offline measurements of interleaved float audio at the clip rate.
class LoudnessMeter {
public:
    /// Length of a momentary loudness window, seconds.
    static constexpr double kWindowSeconds = 0.4;

    /// The loudest 400 ms stretch of the signal in LUFS (stepped every 10 ms; a shorter signal is one window
    /// padded with silence). Silence reads as -200.
    static double loudestWindowLufs(const std::vector<float>& samples, int channels);

    /// The largest magnitude on or between the samples of any channel, drawn eight times per sample from a
    /// long windowed sinc; in dB relative to full scale.
    static double truePeakDb(const std::vector<float>& samples, int channels);

    /// The largest sample magnitude in dB relative to full scale.
    static double samplePeakDb(const std::vector<float>& samples);

    /// The mean power of the signal between two frequencies, in dB relative to a full-scale sine's; summed
    /// over the channels. Measured by averaged, Hann-windowed 4096-point spectra; a signal shorter than one
    /// is measured whole, only its end faded.
    static double bandLevelDb(const std::vector<float>& samples, int channels, double lowHz, double highHz);

    /// The level of the top octave, 12 to 24 kHz, against the loudest of the octaves below it (down to
    /// 23 Hz), in dB: how far a sound's highest, harshest energy sits under its main body.
    static double topOctaveUnderPeakDb(const std::vector<float>& samples, int channels);

    /// The signal through a fourth-order Butterworth high-pass at `hz`: about what a laptop's or a phone's
    /// speaker leaves of it at 250 Hz.
    static std::vector<float> highPassed(const std::vector<float>& samples, int channels, double hz);

    /// Stereo whose both channels carry the mean of the two: what one speaker, or a mono phone, plays.
    static std::vector<float> foldedToMono(const std::vector<float>& stereo);

    /// The power of the difference of two channels under that of their sum, in dB: how wide a stereo
    /// signal is (-200 for mono, 200 for two channels in opposite phase).
    static double sideUnderMidDb(const std::vector<float>& stereo);

    /// How quickly a sound starts: seconds from its first audible sample (1/1000 of its peak) to where it
    /// first reaches half of the loudest sample of its first 30 ms. Silence reads as 0.
    static double riseSeconds(const std::vector<float>& samples, int channels);

    /// How much of output a slowly changing gain on reference cannot explain, in dB (signal over residue).
    /// Both are one channel and aligned; the gain is fitted over 5 ms around each frame.
    static double signalToDistortionDb(const std::vector<float>& reference, const std::vector<float>& output);
};

} // namespace platform
