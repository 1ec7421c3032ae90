#include "platform/audio/MusicLoop.h"

#include "platform/audio/LoudnessMeter.h"
#include "platform/audio/Synth.h"
#include "platform/core/SideBySide.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <tuple>
#include <vector>

namespace platform {
namespace {

using Wave = Synth::Wave;
using Band = Synth::Band;
using Tone = Synth::Tone;
using Noise = Synth::Noise;

constexpr double kBeat = 60.0 / MusicLoop::kTempo;
constexpr int kBeatFrames = kAudioSampleRate * 60 / MusicLoop::kTempo;

enum class Instrument { Pad, Bass, Arp, Lead, Kick, Snare, Hat };

// One chord a bar: the pad's three notes and the bass root (MIDI numbers).
struct Chord {
    int pad[3];
    int root;
};

constexpr Chord kC{{60, 64, 67}, 36};
constexpr Chord kG{{59, 62, 67}, 43};
constexpr Chord kAm{{60, 64, 69}, 45};
constexpr Chord kF{{60, 65, 69}, 41};
constexpr Chord kEm{{59, 64, 67}, 40};

// Two lines of the familiar C-G-Am-F, then a turn through F-G-Em-Am and home via G, which leads back to C.
constexpr Chord kProgression[MusicLoop::kBars] = {kC, kG, kAm, kF,  kC, kG, kAm, kF,
                                                  kF, kG, kEm, kAm, kF, kG, kC,  kG};

struct Note {
    double beat;
    double beats;
    int midi;
};

// The melody of the second half, in beats from bar 9.
constexpr Note kMelody[] = {
    {0, 1, 69},  {1, 1, 72},  {2, 2, 77},    {4, 1, 76},      {5, 1, 74},  {6, 2, 71},  {8, 1, 67},
    {9, 1, 71},  {10, 2, 76}, {12, 1.5, 72}, {13.5, 0.5, 71}, {14, 2, 69}, {16, 1, 69}, {17, 1, 72},
    {18, 1, 77}, {19, 1, 76}, {20, 2, 74},   {22, 1, 71},     {23, 1, 74}, {24, 1, 76}, {25, 1, 74},
    {26, 2, 72}, {28, 1, 71}, {29, 1, 67},   {30, 2, 74},
};

// Where every note of the music is rolled off: the simple oscillators' highest overtones (and their
// aliases) only sizzle up there, and would otherwise outweigh the hats and the bright edge of the arpeggio.
constexpr double kMusicCeilingHz = 12000.0;

std::vector<float> rounded(Synth& s) {
    s.lowPass(kMusicCeilingHz);
    return s.samples();
}

// Renders one note of an instrument into a mono buffer.
std::vector<float> renderNote(Instrument instrument, int midi, double beats) {
    const double hz = Synth::noteHz(midi);
    const double seconds = beats * kBeat;
    switch (instrument) {
    case Instrument::Pad: {
        // Two slightly detuned triangles and a soft octave: a warm, slow-breathing chord tone.
        Synth s(seconds + 1.0, 100);
        for (double detune : {0.997, 1.003}) {
            s.add(Tone{.length = seconds + 1.0,
                       .from = hz * detune,
                       .to = hz * detune,
                       .wave = Wave::Triangle,
                       .amplitude = 0.5f,
                       .envelope = {.attack = 0.35, .hold = seconds - 0.35, .decay = 0.3},
                       .vibratoHz = 4.5,
                       .vibratoDepth = 0.002});
        }
        s.add(Tone{.length = seconds + 1.0,
                   .from = hz * 2.0,
                   .to = hz * 2.0,
                   .amplitude = 0.12f,
                   .envelope = {.attack = 0.5, .hold = seconds - 0.5, .decay = 0.3}});
        return rounded(s);
    }
    case Instrument::Bass: {
        // A round fundamental with a reedy edge of overtones: the edge is what a small speaker plays of it,
        // and the ear fills the fundamental back in.
        Synth s(seconds + 0.2, 101);
        const Synth::Envelope pluck{.attack = 0.004, .hold = 0.05, .decay = 0.35};
        s.add(Tone{.length = seconds + 0.2, .from = hz, .to = hz, .amplitude = 0.55f, .envelope = pluck});
        s.add(Tone{.length = seconds + 0.2,
                   .from = hz * 2.0,
                   .to = hz * 2.0,
                   .wave = Wave::Triangle,
                   .amplitude = 0.3f,
                   .envelope = {.attack = 0.004, .decay = 0.2}});
        s.add(Tone{.length = seconds + 0.2,
                   .from = hz,
                   .to = hz,
                   .wave = Wave::Saw,
                   .amplitude = 0.12f,
                   .envelope = {.attack = 0.004, .hold = 0.03, .decay = 0.15}});
        return rounded(s);
    }
    case Instrument::Arp: {
        // A plucked bell: the overtone dies first, as on a real string.
        Synth s(0.9, 102);
        s.add(Tone{.length = 0.9,
                   .from = hz,
                   .to = hz,
                   .amplitude = 0.6f,
                   .envelope = {.attack = 0.003, .decay = 0.22}});
        s.add(Tone{.length = 0.5,
                   .from = hz * 2.0,
                   .to = hz * 2.0,
                   .wave = Wave::Triangle,
                   .amplitude = 0.18f,
                   .envelope = {.attack = 0.002, .decay = 0.08}});
        return rounded(s);
    }
    case Instrument::Lead: {
        Synth s(seconds + 0.3, 103);
        s.add(Tone{.length = seconds + 0.3,
                   .from = hz,
                   .to = hz,
                   .wave = Wave::Triangle,
                   .amplitude = 0.6f,
                   .envelope = {.attack = 0.02, .hold = seconds * 0.6, .decay = 0.25},
                   .vibratoHz = 5.0,
                   .vibratoDepth = 0.005});
        s.add(Tone{.length = seconds + 0.3,
                   .from = hz,
                   .to = hz,
                   .wave = Wave::Square,
                   .amplitude = 0.08f,
                   .envelope = {.attack = 0.02, .hold = seconds * 0.5, .decay = 0.2}});
        return rounded(s);
    }
    case Instrument::Kick: {
        // A soft thump with a beater's click on top, which is what carries the beat on a small speaker.
        Synth s(0.4, 104);
        s.add(Tone{.length = 0.4,
                   .from = 150.0,
                   .to = 48.0,
                   .amplitude = 1.0f,
                   .envelope = {.attack = 0.001, .decay = 0.1}});
        s.add(Noise{.length = 0.05,
                    .amplitude = 0.5f,
                    .envelope = {.attack = 0.0005, .decay = 0.005},
                    .band = Band::BandPass,
                    .cutoffFrom = 2500.0,
                    .cutoffTo = 1800.0,
                    .q = 1.0});
        return rounded(s);
    }
    case Instrument::Snare: {
        // A soft brushed snare rather than a crack.
        Synth s(0.3, 105);
        s.add(Noise{.length = 0.3,
                    .amplitude = 1.0f,
                    .envelope = {.attack = 0.002, .decay = 0.07},
                    .band = Band::BandPass,
                    .cutoffFrom = 2200.0,
                    .cutoffTo = 1500.0,
                    .q = 0.8});
        s.add(Tone{.length = 0.12,
                   .from = 200.0,
                   .to = 160.0,
                   .amplitude = 0.3f,
                   .envelope = {.attack = 0.001, .decay = 0.03}});
        return rounded(s);
    }
    case Instrument::Hat: {
        Synth s(0.08, 106);
        s.add(Noise{.length = 0.08,
                    .amplitude = 1.0f,
                    .envelope = {.attack = 0.0005, .decay = 0.015},
                    .band = Band::HighPass,
                    .cutoffFrom = 6500.0,
                    .cutoffTo = 6500.0,
                    .q = 0.8});
        return rounded(s);
    }
    }
    return {};
}

// Adds notes to a stereo loop, rendering each distinct note once and folding tails past the end to the start.
// Notes are only noted as they are placed; finish() renders the distinct ones side by side (each is
// independent and deterministic) and adds them up note by note in a fixed order, so the loop is the
// same sample for sample however the rendering was shared out. The loop is mixed straight into the
// interleaved buffer the clip keeps, so no second copy of it is ever held.
class Arranger {
public:
    explicit Arranger(int frames) : frames_(static_cast<std::size_t>(frames)), mix_(2 * frames_, 0.0f) {}

    void place(Instrument instrument, int midi, double beats, double atBeat, float gain, float pan) {
        // Equal-power pan: -1 left, 0 centre, 1 right.
        const double angle = (pan + 1.0) * 0.25 * 3.14159265358979323846;
        const auto at = static_cast<std::size_t>(std::lround(atBeat * kBeatFrames)) % frames_;
        placed_.push_back({std::make_tuple(instrument, midi, beats),
                           gain * static_cast<float>(std::cos(angle)),
                           gain * static_cast<float>(std::sin(angle)), at});
    }

    // Null when `stop` turned true before the notes were all rendered. The loop comes out `lufs` loud
    // (integrated, at full volume), its few loudest crests (where the kick, the bass and a chord start
    // together) rounded off first so that they stand no higher than the effects can bear over them.
    ClipPtr finish(double lufs, const std::atomic<bool>* stop) {
        if (!mixNotes(stop)) {
            return nullptr;
        }
        blockDc(0);
        blockDc(1);
        roundCrests();
        const double measured = LoudnessMeter::programme(mix_, 2).integratedLufs;
        const auto scale = static_cast<float>(std::pow(10.0, (lufs - measured) / 20.0));
        for (float& sample : mix_) {
            sample *= scale;
        }
        return AudioClip::stereo(std::move(mix_));
    }

private:
    using NoteKey = std::tuple<Instrument, int, double>;
    struct Placed {
        NoteKey key;
        float gainLeft = 0.0f;
        float gainRight = 0.0f;
        std::size_t at = 0;
    };

    // Adds one placed note: up to the loop's end, then the tail from its start.
    void add(const std::vector<float>& samples, const Placed& note) {
        std::size_t done = 0;
        std::size_t at = note.at;
        while (done < samples.size()) {
            const std::size_t run = std::min(samples.size() - done, frames_ - at);
            float* out = mix_.data() + 2 * at;
            const float* in = samples.data() + done;
            for (std::size_t i = 0; i < run; ++i) {
                out[2 * i] += in[i] * note.gainLeft;
                out[2 * i + 1] += in[i] * note.gainRight;
            }
            done += run;
            at = 0;
        }
    }

    // Renders the distinct notes a batch at a time, side by side, and adds each one wherever it was
    // placed before the next batch is rendered, so only a batch of notes is ever held besides the
    // mix. False when `stop` turned true first.
    bool mixNotes(const std::atomic<bool>* stop) {
        std::vector<NoteKey> keys;
        std::vector<std::vector<const Placed*>> uses;
        for (const Placed& note : placed_) {
            const auto index =
                static_cast<std::size_t>(std::find(keys.begin(), keys.end(), note.key) - keys.begin());
            if (index == keys.size()) {
                keys.push_back(note.key);
                uses.emplace_back();
            }
            uses[index].push_back(&note);
        }
        const auto stopped = [stop] { return stop != nullptr && stop->load(std::memory_order_relaxed); };
        const std::size_t batch = 2 * sideBySideThreads();
        for (std::size_t first = 0; first < keys.size(); first += batch) {
            std::vector<std::vector<float>> rendered(std::min(batch, keys.size() - first));
            runSideBySide(rendered.size(), [&](std::size_t i) {
                if (!stopped()) {
                    const auto [instrument, midi, beats] = keys[first + i];
                    rendered[i] = renderNote(instrument, midi, beats);
                }
            });
            if (stopped()) {
                return false;
            }
            for (std::size_t i = 0; i < rendered.size(); ++i) {
                for (const Placed* note : uses[first + i]) {
                    add(rendered[i], *note);
                }
            }
        }
        return true;
    }

    // A soft knee over the loudest part of the waveform: samples under kKnee of the peak pass unchanged,
    // louder ones bend smoothly (the slope is 1 at the knee) towards a peak of kKnee + kRoom of it. Every
    // sample is shaped by itself alone, so the loop's seam stays as clean as the rest.
    void roundCrests() {
        constexpr float kKnee = 0.45f;
        constexpr float kRoom = 0.5f * (1.0f - kKnee);
        float peak = 0.0f;
        for (const float sample : mix_) {
            peak = std::max(peak, std::abs(sample));
        }
        if (peak <= 0.0f) {
            return;
        }
        const float knee = kKnee * peak;
        const float room = kRoom * peak;
        for (float& sample : mix_) {
            const float level = std::abs(sample);
            if (level > knee) {
                sample = std::copysign(knee + room * std::tanh((level - knee) / room), sample);
            }
        }
    }

    // A DC blocker run twice round the loop over one channel of the mix: the first pass settles its
    // state, so the second is as periodic as the music and the seam stays clean.
    void blockDc(std::size_t channel) {
        const float r = 1.0f - static_cast<float>(2.0 * 3.14159265358979323846 * 20.0 / kAudioSampleRate);
        float previousIn = 0.0f;
        float previousOut = 0.0f;
        for (std::size_t i = channel; i < mix_.size(); i += 2) {
            const float sample = mix_[i];
            previousOut = sample - previousIn + r * previousOut;
            previousIn = sample;
        }
        for (std::size_t i = channel; i < mix_.size(); i += 2) {
            const float sample = mix_[i];
            const float y = sample - previousIn + r * previousOut;
            previousIn = sample;
            previousOut = y;
            mix_[i] = y;
        }
    }

    std::size_t frames_;
    // Left and right, interleaved.
    std::vector<float> mix_;
    std::vector<Placed> placed_;
};

} // namespace

ClipPtr MusicLoop::compose(const std::atomic<bool>* stop) {
    Arranger song(kBars * 4 * kBeatFrames);
    // Chord tones walked up and down in eighths; the last step reaches an octave above the root.
    constexpr int kArpSteps[8] = {0, 1, 2, 3, 2, 1, 0, 1};
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kProgression[bar];
        const double barBeat = bar * 4.0;
        // The chord spread wide, its lowest and highest notes to either side.
        for (int note : chord.pad) {
            song.place(Instrument::Pad, note, 4.0, barBeat, 0.16f,
                       note == chord.pad[0]   ? -0.6f
                       : note == chord.pad[2] ? 0.6f
                                              : 0.0f);
        }
        // Bass: root on one, again on the and of two, the fifth on three, the root leading on the and of
        // four. It and the kick stay in the middle, under everything.
        song.place(Instrument::Bass, chord.root, 1.5, barBeat, 0.3f, 0.0f);
        song.place(Instrument::Bass, chord.root, 0.5, barBeat + 1.5, 0.2f, 0.0f);
        song.place(Instrument::Bass, chord.root + 7, 1.5, barBeat + 2.0, 0.26f, 0.0f);
        song.place(Instrument::Bass, chord.root + 12, 0.5, barBeat + 3.5, 0.18f, 0.0f);
        for (int step = 0; step < 8; ++step) {
            const int index = kArpSteps[step];
            const int midi = (index < 3 ? chord.pad[index] : chord.pad[0] + 12) + 12;
            const double at = barBeat + 0.5 * step;
            const float accent = step % 2 == 0 ? 0.21f : 0.15f;
            song.place(Instrument::Arp, midi, 0.5, at, accent, -0.45f);
            // Dotted-quarter echoes on the other side widen the arpeggio.
            song.place(Instrument::Arp, midi, 0.5, at + 1.5, accent * 0.4f, 0.65f);
            song.place(Instrument::Arp, midi, 0.5, at + 3.0, accent * 0.15f, -0.65f);
        }
        song.place(Instrument::Kick, 0, 1.0, barBeat, 0.24f, 0.0f);
        song.place(Instrument::Kick, 0, 1.0, barBeat + 2.0, 0.21f, 0.0f);
        song.place(Instrument::Snare, 0, 1.0, barBeat + 1.0, 0.17f, 0.0f);
        song.place(Instrument::Snare, 0, 1.0, barBeat + 3.0, 0.17f, 0.0f);
        // The hats tick from side to side.
        for (int eighth = 0; eighth < 8; ++eighth) {
            const bool onBeat = eighth % 2 == 0;
            song.place(Instrument::Hat, 0, 0.5, barBeat + 0.5 * eighth, onBeat ? 0.09f : 0.13f,
                       onBeat ? -0.3f : 0.4f);
        }
    }
    constexpr double kMelodyStart = 8 * 4.0;
    for (const Note& note : kMelody) {
        song.place(Instrument::Lead, note.midi, note.beats, kMelodyStart + note.beat, 0.28f, 0.1f);
    }
    return song.finish(kLoopLufs, stop);
}

} // namespace platform
