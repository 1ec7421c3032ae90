#pragma once
// Measures of how loud a sound is to a listener and how clean it stays: the loudness unit of broadcast
// metering (K-weighted, in LUFS) and the level between samples, both read by libebur128, the reference
// meter of EBU R128; and our own measures of a band's level, a sound's rise and the distortion a gain
// change leaves behind. Used to level every clip as it is made, by the loudness report and by the tests
// that keep the mix balanced.

#include <vector>

namespace platform {

/// The loudness of a whole programme, gated as broadcast meters gate it.
struct ProgrammeLoudness {
    /// The integrated loudness: the mean of its 400 ms blocks (stepped every 100 ms) above -70 LUFS and
    /// above 10 units under the mean of those; -200 for silence.
    double integratedLufs = -200.0;
    /// The loudness range: how far apart its quieter (10th percentile) and louder (95th) 3 s stretches lie,
    /// of those above -70 LUFS and above 20 units under their mean, in LU.
    double rangeLu = 0.0;
};

/// Offline measurements of interleaved float audio at the clip rate.
class LoudnessMeter {
public:
    /// Length of a momentary loudness window, seconds.
    static constexpr double kWindowSeconds = 0.4;

    /// The loudest 400 ms stretch of the signal in LUFS (stepped every 10 ms; a shorter signal is one window
    /// padded with silence). Silence reads as -200.
    static double loudestWindowLufs(const std::vector<float>& samples, int channels);

    /// The integrated loudness and loudness range of the whole signal.
    static ProgrammeLoudness programme(const std::vector<float>& samples, int channels);

    /// The loudness of `frames` frames from `first` (a whole number of milliseconds), in LUFS; what lies
    /// past the end counts as silence. Silence reads as -200.
    static double stretchLufs(const std::vector<float>& samples, int channels, long long first,
                              long long frames);

    /// The largest magnitude on or between the samples of any channel (the true peak of EBU R128, read
    /// four times per sample at the clip rate); in dB relative to full scale.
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
