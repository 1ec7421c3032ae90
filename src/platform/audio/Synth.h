#pragma once
// A tiny offline synthesiser: the game's sound effects and music notes are drawn into a mono buffer from
// oscillators, filtered noise and envelopes, then cleaned (no DC, no clicks at the ends) and normalised.

#include "platform/audio/AudioClip.h"

#include <cstdint>
#include <vector>

namespace platform {

/// Builds one mono sound of a fixed length; everything is deterministic for a given seed.
class Synth {
public:
    /// Oscillator shapes; square and saw are band-limited so high notes do not alias.
    enum class Wave { Sine, Triangle, Square, Saw };
    /// Which part of the noise's spectrum a noise layer keeps.
    enum class Band { LowPass, BandPass, HighPass };

    /// Amplitude over a layer's life: linear attack, hold, then exponential decay; every layer also ends with
    /// a short ramp to zero so it never stops on a step.
    struct Envelope {
        /// Seconds from silence to full level.
        double attack = 0.002;
        /// Seconds held at full level before the decay.
        double hold = 0.0;
        /// Time constant of the decay in seconds (the level falls to 37 % each such span).
        double decay = 0.2;
    };

    /// An oscillator layer whose frequency glides exponentially from `from` to `to` Hz.
    struct Tone {
        /// Seconds into the sound where the layer begins.
        double start = 0.0;
        /// Seconds the layer lasts (cut at the sound's end).
        double length = 0.1;
        /// Frequency at the start, Hz.
        double from = 440.0;
        /// Frequency at the end, Hz.
        double to = 440.0;
        /// Oscillator shape.
        Wave wave = Wave::Sine;
        /// Peak level before the sound is normalised.
        float amplitude = 0.5f;
        /// Level over the layer's life.
        Envelope envelope{};
        /// Vibrato rate, Hz (0: none).
        double vibratoHz = 0.0;
        /// Vibrato depth as a fraction of the frequency.
        double vibratoDepth = 0.0;
    };

    /// A filtered white-noise layer whose filter frequency glides exponentially. Every noise layer is also
    /// rolled off above about 10 kHz (a fourth-order low-pass): noise up there adds only hiss and harshness.
    struct Noise {
        /// Seconds into the sound where the layer begins.
        double start = 0.0;
        /// Seconds the layer lasts (cut at the sound's end).
        double length = 0.1;
        /// Level before the sound is normalised.
        float amplitude = 0.5f;
        /// Level over the layer's life.
        Envelope envelope{};
        /// Which part of the spectrum is kept.
        Band band = Band::LowPass;
        /// Filter frequency at the start, Hz (held below 7 kHz).
        double cutoffFrom = 2000.0;
        /// Filter frequency at the end, Hz.
        double cutoffTo = 2000.0;
        /// Resonance of the noise filter: 0.5 broad, 4 narrow and whistling.
        double q = 0.7;
    };

    /// An empty sound of the given length.
    Synth(double seconds, std::uint32_t seed);

    /// Adds an oscillator layer.
    void add(const Tone& tone);
    /// Adds a noise layer.
    void add(const Noise& noise);

    /// Rolls off everything mixed so far above `hz` (a fourth-order low-pass, flat below).
    void lowPass(double hz);

    /// The raw mix so far.
    const std::vector<float>& samples() const { return samples_; }
    /// Optionally saturates (`drive` > 0 squashes peaks, making a sound denser), removes DC, smooths both
    /// ends and scales the peak to `peak` (if the sound is not silent).
    std::vector<float> finished(float peak, float drive = 0.0f) const;
    /// The finished sound as a clip.
    ClipPtr clip(float peak, float drive = 0.0f) const { return AudioClip::mono(finished(peak, drive)); }
    /// Finishes the sound as finished() does, then scales it so that its loudest 400 ms read `lufs` (one
    /// channel, K-weighted), unless that would lift its peak above `ceiling`: then the peak is `ceiling`.
    std::vector<float> finishedAt(double lufs, float ceiling, float drive = 0.0f) const;

    /// Frequency in Hz of a MIDI note number (69 is A 440).
    static double noteHz(double midiNote);
    /// Seconds from an envelope's start until it has fallen 70 dB (its attack, hold and decay): how long a
    /// layer must last to die away rather than be cut.
    static double ringOut(const Envelope& envelope);

private:
    float nextNoise();

    std::vector<float> samples_;
    std::uint32_t noiseState_ = 1;
};

} // namespace platform
