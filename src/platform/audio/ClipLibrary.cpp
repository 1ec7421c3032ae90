#include "platform/audio/ClipLibrary.h"

#include "platform/audio/ClipCache.h"
#include "platform/audio/MusicLoop.h"
#include "platform/audio/Synth.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <iterator>
#include <span>
#include <system_error>

namespace platform {
namespace {

using Wave = Synth::Wave;
using Band = Synth::Band;
using Tone = Synth::Tone;
using Noise = Synth::Noise;
using Envelope = Synth::Envelope;

// Where every effect sits in the mix: the loudest 400 ms of each, K-weighted, as heard on both speakers at
// the volume the game's sound table plays it with. Each recipe is rendered to this loudness (the sounds meant
// to stand out a few units above), so a knock, a chime and a boom are all heard, and none of them shouts.
constexpr double kHeardLufs = -17.0;
// How far an explosion, a death or a beaten boss stands above the rest.
constexpr double kStandOut = 3.5;
// How far the sounds that come thickest sit under the rest: a hit plays the contact's knock, the enemy's pop
// and the combo's bell together, which together must stay well under the big moments; and taps come in
// quick runs.
constexpr double kTucked = -2.5;
// A mono clip plays on both speakers, which reads 3 dB louder than one channel.
constexpr double kBothSpeakersDb = 3.0103;
// No effect's peak goes above this: several at once plus the music still leave the limiter little to do.
constexpr float kCeiling = 0.8f;

// Where every effect is rolled off: above it square and saw tones only buzz and noise only hisses, and a
// small speaker's tweeter makes that harsh.
constexpr double kEffectCeilingHz = 8000.0;

// The finished clip, as loud as it should be heard at the sound table's `volume` (plus `lift`).
ClipPtr heardAt(Synth s, float volume, double lift = 0.0, float drive = 0.0f) {
    s.lowPass(kEffectCeilingHz);
    const double lufs = kHeardLufs + lift - kBothSpeakersDb - 20.0 * std::log10(volume);
    return AudioClip::mono(s.finishedAt(lufs, kCeiling, drive));
}

// How long a clip must be for a layer that starts at `start` to die away inside it.
double ringsOutBy(double start, const Envelope& envelope) {
    return start + Synth::ringOut(envelope);
}

// The attack of tonal sounds: soft enough not to click, quick enough to stay on the beat.
constexpr double kToneAttack = 0.004;

// A springy pop: the pitch jumps up as the player rebounds, with a bright knock on top so it cuts through the
// music's low end. The pop itself sits above 250 Hz, so a small speaker keeps it. It only ever sounds with
// the contact's hit, and answers it a few milliseconds later, as a spring does: still one hit to the ear,
// but the two snaps do not add up into one sharp peak. Takes differ in the knock's noise and colour.
ClipPtr bounce(double pitch, int take) {
    constexpr double kAnswer = 0.006;
    const double colour = 1.0 + 0.05 * (take - 1);
    const Envelope body{.attack = 0.001, .decay = 0.045};
    Synth s(kAnswer + ringsOutBy(0.0, body),
            static_cast<std::uint32_t>(1 + 10 * take + static_cast<int>(pitch * 100)));
    s.add(Tone{.start = kAnswer,
               .length = ringsOutBy(0.0, body),
               .from = 300.0 * pitch,
               .to = 720.0 * pitch,
               .amplitude = 0.6f,
               .envelope = body});
    s.add(Tone{.start = kAnswer,
               .length = 0.12,
               .from = 600.0 * pitch,
               .to = 1440.0 * pitch,
               .wave = Wave::Triangle,
               .amplitude = 0.25f,
               .envelope = {.attack = 0.001, .decay = 0.025}});
    s.add(Tone{.start = kAnswer,
               .length = 0.15,
               .from = 2100.0 * pitch * colour,
               .to = 1600.0 * pitch * colour,
               .wave = Wave::Triangle,
               .amplitude = 0.7f,
               .envelope = {.attack = 0.0005, .decay = 0.04}});
    s.add(Noise{.start = kAnswer,
                .length = 0.1,
                .amplitude = 0.55f,
                .envelope = {.attack = 0.0003, .decay = 0.014},
                .band = Band::BandPass,
                .cutoffFrom = 3200.0 * pitch * colour,
                .cutoffTo = 1600.0 * pitch * colour,
                .q = 1.2});
    return heardAt(s, 0.6f, kTucked, 2.5f);
}

// A solid knock for contacts: a short thump with a wooden body, and most of its weight in a knock in the
// 1-4 kHz range, so it is heard over the music's bass and on a small speaker. Takes differ in the knock's
// pitch and noise.
ClipPtr hit(int take) {
    const double colour = 1.0 + 0.06 * (take - 1);
    const Envelope body{.attack = 0.001, .decay = 0.04};
    Synth s(ringsOutBy(0.0, body), static_cast<std::uint32_t>(11 + 10 * take));
    s.add(Tone{
        .length = ringsOutBy(0.0, body), .from = 240.0, .to = 110.0, .amplitude = 0.45f, .envelope = body});
    s.add(Tone{.length = ringsOutBy(0.0, body),
               .from = 520.0 * colour,
               .to = 380.0 * colour,
               .amplitude = 0.4f,
               .envelope = {.attack = 0.001, .decay = 0.03}});
    s.add(Noise{.length = 0.06,
                .amplitude = 0.6f,
                .envelope = {.attack = 0.0005, .decay = 0.01},
                .band = Band::LowPass,
                .cutoffFrom = 2500.0,
                .cutoffTo = 600.0});
    s.add(Tone{.length = 0.16,
               .from = 1800.0 * colour,
               .to = 1300.0 * colour,
               .wave = Wave::Triangle,
               .amplitude = 0.8f,
               .envelope = {.attack = 0.0005, .decay = 0.04}});
    s.add(Noise{.length = 0.1,
                .amplitude = 0.55f,
                .envelope = {.attack = 0.0003, .decay = 0.014},
                .band = Band::BandPass,
                .cutoffFrom = 2600.0 * colour,
                .cutoffTo = 2600.0 * colour,
                .q = 1.2});
    return heardAt(s, 0.6f, kTucked, 2.5f);
}

// Two bright notes a fourth apart, the classic pick-up chime; `pitch` raises it and `pace` makes it quicker
// (the money counter's coin is a fifth higher and half again as fast).
ClipPtr coin(double pitch, double pace, float volume, std::uint32_t seed) {
    const Envelope second{.attack = kToneAttack, .hold = 0.03 / pace, .decay = 0.08 / pace};
    const double secondStart = 0.07 / pace;
    const double length = ringsOutBy(secondStart, second);
    Synth s(length, seed);
    s.add(Tone{.length = secondStart,
               .from = 988.0 * pitch,
               .to = 988.0 * pitch,
               .wave = Wave::Square,
               .amplitude = 0.35f,
               .envelope = {.attack = kToneAttack, .hold = 0.045 / pace, .decay = 0.05 / pace}});
    s.add(Tone{.start = secondStart,
               .length = length - secondStart,
               .from = 1319.0 * pitch,
               .to = 1319.0 * pitch,
               .wave = Wave::Square,
               .amplitude = 0.35f,
               .envelope = second});
    s.add(Tone{.start = secondStart,
               .length = length - secondStart,
               .from = 2638.0 * pitch,
               .to = 2638.0 * pitch,
               .amplitude = 0.15f,
               .envelope = {.attack = kToneAttack, .decay = 0.05 / pace}});
    return heardAt(s, volume);
}

// A rising whoosh as the sling lets go. Takes rise to different heights through other noise.
ClipPtr launch(int take) {
    const Envelope whoosh{.attack = 0.04, .hold = 0.04, .decay = 0.07};
    const double reach = 1.0 + 0.12 * (take - 1);
    Synth s(ringsOutBy(0.0, whoosh), static_cast<std::uint32_t>(13 + 100 * take));
    s.add(Noise{.length = ringsOutBy(0.0, whoosh),
                .amplitude = 1.0f,
                .envelope = whoosh,
                .band = Band::BandPass,
                .cutoffFrom = 500.0,
                .cutoffTo = 5600.0 * reach,
                .q = 2.0});
    s.add(Tone{.length = 0.3,
               .from = 220.0 * reach,
               .to = 700.0 * reach,
               .wave = Wave::Triangle,
               .amplitude = 0.3f,
               .envelope = {.attack = 0.015, .decay = 0.045}});
    // Every launch plays it, often just before a hit: it sits a little under the rest.
    return heardAt(s, 0.8f, kTucked / 2.0, 2.0f);
}

// A deep boom: falling low-passed noise over a sub thump, and a crack at the front. `size` below 1 makes a
// smaller, higher, quicker blast (a missile's hit).
Synth blast(double size, std::uint32_t seed) {
    const double quick = 1.0 / size;
    const Envelope rumble{.attack = 0.002, .hold = 0.03 * size, .decay = 0.2 * size};
    const double length = ringsOutBy(0.0, rumble);
    Synth s(length, seed);
    s.add(Noise{.length = length,
                .amplitude = 1.0f,
                .envelope = rumble,
                .band = Band::LowPass,
                .cutoffFrom = 4000.0 * quick,
                .cutoffTo = 150.0 * quick,
                .q = 0.8});
    s.add(Tone{.length = 0.7 * size,
               .from = 90.0 * quick,
               .to = 32.0 * quick,
               .amplitude = 0.8f,
               .envelope = {.attack = 0.002, .decay = 0.12 * size}});
    s.add(Noise{.length = 0.1 * size,
                .amplitude = 0.4f,
                .envelope = {.attack = 0.0005, .decay = 0.015 * size},
                .band = Band::HighPass,
                .cutoffFrom = 3000.0 * quick,
                .cutoffTo = 3000.0 * quick});
    return s;
}

ClipPtr explosion() {
    return heardAt(blast(1.0, 14), 1.0f, kStandOut, 5.0f);
}

ClipPtr rocket() {
    return heardAt(blast(1.0 / 1.4, 30), 0.7f, 0.0, 2.5f);
}

// A sad falling wobble with a burst underneath.
ClipPtr death() {
    const Envelope wobble{.attack = 0.005, .hold = 0.3, .decay = 0.12};
    const double length = ringsOutBy(0.0, wobble);
    Synth s(length, 15);
    s.add(Tone{.length = length,
               .from = 523.0,
               .to = 98.0,
               .wave = Wave::Square,
               .amplitude = 0.3f,
               .envelope = wobble,
               .vibratoHz = 9.0,
               .vibratoDepth = 0.03});
    s.add(Tone{.length = length,
               .from = 261.0,
               .to = 49.0,
               .wave = Wave::Triangle,
               .amplitude = 0.4f,
               .envelope = wobble});
    s.add(Noise{.length = 0.5,
                .amplitude = 0.6f,
                .envelope = {.attack = 0.001, .decay = 0.07},
                .band = Band::LowPass,
                .cutoffFrom = 3000.0,
                .cutoffTo = 300.0});
    return heardAt(s, 0.7f, kStandOut);
}

// A short wooden tick for menu buttons: a knock with a bright edge. The sound table's "Button" plays it at
// 0.6; a button's own click sound plays it at full volume, so it has a clip of its own rendered for that.
ClipPtr click(float volume) {
    const Envelope knock{.attack = 0.0008, .decay = 0.03};
    Synth s(ringsOutBy(0.0, knock), 16);
    s.add(Tone{.length = ringsOutBy(0.0, knock),
               .from = 1500.0,
               .to = 1100.0,
               .amplitude = 0.7f,
               .envelope = knock});
    s.add(Tone{.length = 0.06,
               .from = 3300.0,
               .to = 2900.0,
               .wave = Wave::Triangle,
               .amplitude = 0.2f,
               .envelope = {.attack = 0.0005, .decay = 0.008}});
    s.add(Noise{.length = 0.02,
                .amplitude = 0.3f,
                .envelope = {.attack = 0.0003, .decay = 0.003},
                .band = Band::BandPass,
                .cutoffFrom = 5000.0,
                .cutoffTo = 5000.0,
                .q = 1.5});
    // Taps come in quick runs (through a menu, twice on a button), each click on top of the last: a
    // dense, short tick, under the rest as the hits are.
    return heardAt(s, volume, kTucked, 2.0f);
}

// A gentle rising shimmer: a sweep with a few bell partials.
ClipPtr heal() {
    const Envelope sweep{.attack = 0.15, .hold = 0.8, .decay = 0.08};
    const Envelope bell{.attack = kToneAttack, .decay = 0.1};
    const double notes[] = {72.0, 76.0, 79.0, 84.0, 88.0};
    const double length = std::max(ringsOutBy(0.0, sweep), ringsOutBy(0.18 * 4, bell));
    Synth s(length, 17);
    s.add(Tone{.length = length,
               .from = 330.0,
               .to = 990.0 * std::pow(3.0, (length - 1.3) / 1.3),
               .amplitude = 0.4f,
               .envelope = sweep,
               .vibratoHz = 6.0,
               .vibratoDepth = 0.006});
    for (int i = 0; i < 5; ++i) {
        s.add(Tone{.start = 0.18 * i,
                   .length = Synth::ringOut(bell),
                   .from = Synth::noteHz(notes[i]),
                   .to = Synth::noteHz(notes[i]),
                   .amplitude = 0.2f,
                   .envelope = bell});
    }
    return heardAt(s, 0.33f);
}

// A bright major arpeggio ending on a held chord: levelling up.
ClipPtr powerUp() {
    const Envelope chord{.attack = 0.01, .hold = 0.2, .decay = 0.12};
    const double length = ringsOutBy(0.42, chord);
    Synth s(length, 18);
    const double notes[] = {60.0, 64.0, 67.0, 72.0, 76.0, 79.0};
    for (int i = 0; i < 6; ++i) {
        s.add(Tone{.start = 0.07 * i,
                   .length = 0.4,
                   .from = Synth::noteHz(notes[i]),
                   .to = Synth::noteHz(notes[i]),
                   .wave = Wave::Square,
                   .amplitude = 0.18f,
                   .envelope = {.attack = kToneAttack, .decay = 0.06}});
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        s.add(Tone{.start = 0.42,
                   .length = length - 0.42,
                   .from = Synth::noteHz(note),
                   .to = Synth::noteHz(note),
                   .wave = Wave::Triangle,
                   .amplitude = 0.22f,
                   .envelope = chord,
                   .vibratoHz = 5.5,
                   .vibratoDepth = 0.004});
    }
    return heardAt(s, 0.9f);
}

// A long falling "whum" as time slows down. Takes fall from different heights through other air.
ClipPtr slowmo(int take) {
    const Envelope whum{.attack = 0.02, .hold = 0.2, .decay = 0.1};
    const Envelope air{.attack = 0.05, .hold = 0.15, .decay = 0.1};
    const double height = 1.0 + 0.08 * (take - 1);
    const double length = std::max(ringsOutBy(0.0, whum), ringsOutBy(0.0, air));
    Synth s(length, static_cast<std::uint32_t>(19 + 100 * take));
    s.add(Tone{
        .length = length, .from = 520.0 * height, .to = 90.0 / height, .amplitude = 0.7f, .envelope = whum});
    s.add(Noise{.length = length,
                .amplitude = 0.5f,
                .envelope = air,
                .band = Band::BandPass,
                .cutoffFrom = 2500.0 * height,
                .cutoffTo = 250.0,
                .q = 1.5});
    return heardAt(s, 0.35f);
}

// How one take of a bell is struck: its partials' levels and a slight doubling that makes it shimmer.
struct BellTake {
    float octave;
    float twelfth;
    // An inharmonic partial at 4.2 times the note, the metal's own ring.
    float metal;
    double shimmer;
};

constexpr BellTake kBellTakes[] = {
    {0.25f, 0.12f, 0.0f, 0.0},
    {0.32f, 0.08f, 0.06f, 0.0},
    {0.18f, 0.14f, 0.0f, 0.0025},
};

// One bell note at `hz`: each combo level rings a pentatonic step higher. It rings just after the hit that
// brings it, over the hit's fading knock rather than on top of its snap. Its takes are the same note struck
// a little differently.
ClipPtr combo(double hz, std::uint32_t seed, int take) {
    constexpr double kAfterTheHit = 0.02;
    const BellTake& strike = kBellTakes[take];
    const Envelope ring{.attack = kToneAttack, .hold = 0.03, .decay = 0.11};
    const double length = ringsOutBy(0.0, ring);
    Synth s(kAfterTheHit + length, seed);
    s.add(Tone{
        .start = kAfterTheHit, .length = length, .from = hz, .to = hz, .amplitude = 0.6f, .envelope = ring});
    if (strike.shimmer > 0.0) {
        const double doubled = hz * (1.0 + strike.shimmer);
        s.add(Tone{.start = kAfterTheHit,
                   .length = length,
                   .from = doubled,
                   .to = doubled,
                   .amplitude = 0.2f,
                   .envelope = ring});
    }
    s.add(Tone{.start = kAfterTheHit,
               .length = 0.3,
               .from = 2.0 * hz,
               .to = 2.0 * hz,
               .amplitude = strike.octave,
               .envelope = {.attack = kToneAttack, .decay = 0.05}});
    s.add(Tone{.start = kAfterTheHit,
               .length = 0.15,
               .from = 3.0 * hz,
               .to = 3.0 * hz,
               .wave = Wave::Triangle,
               .amplitude = strike.twelfth,
               .envelope = {.attack = kToneAttack, .decay = 0.025}});
    if (strike.metal > 0.0f) {
        s.add(Tone{.start = kAfterTheHit,
                   .length = 0.1,
                   .from = 4.2 * hz,
                   .to = 4.2 * hz,
                   .amplitude = strike.metal,
                   .envelope = {.attack = kToneAttack, .decay = 0.015}});
    }
    return heardAt(s, 0.6f, kTucked);
}

// The combo bell's note and the pentatonic steps above it, one a level.
double comboHz(int level) {
    constexpr double kSteps[] = {1.0, 9.0 / 8.0, 5.0 / 4.0, 3.0 / 2.0, 5.0 / 3.0};
    return Synth::noteHz(72.0) * kSteps[level - 1];
}

// Two falling notes, a little deflated; takes sag a little more or less, and the last one also breathes.
ClipPtr comboLost(int take) {
    const Envelope sigh{.attack = kToneAttack, .hold = 0.1, .decay = 0.07};
    const double sag = 0.5 + 0.2 * (take - 1);
    const double length = ringsOutBy(0.16, sigh);
    Synth s(length, static_cast<std::uint32_t>(21 + 100 * take));
    s.add(Tone{.length = 0.16,
               .from = Synth::noteHz(67.0),
               .to = Synth::noteHz(67.0 - sag),
               .wave = Wave::Triangle,
               .amplitude = 0.5f,
               .envelope = {.attack = kToneAttack, .hold = 0.08, .decay = 0.05}});
    s.add(Tone{.start = 0.16,
               .length = length - 0.16,
               .from = Synth::noteHz(63.0),
               .to = Synth::noteHz(63.0 - 5.0 * sag),
               .wave = Wave::Triangle,
               .amplitude = 0.5f,
               .envelope = sigh,
               .vibratoHz = take == 2 ? 5.0 : 0.0,
               .vibratoDepth = take == 2 ? 0.006 : 0.0});
    return heardAt(s, 0.32f);
}

// Three quick bright notes and a sparkle: a pay-out.
ClipPtr cash() {
    const Envelope note{.attack = kToneAttack, .decay = 0.06};
    const Envelope sparkle{.attack = 0.005, .decay = 0.07};
    const double length = std::max(ringsOutBy(0.1, note), ringsOutBy(0.1, sparkle));
    Synth s(length, 22);
    const double notes[] = {84.0, 88.0, 91.0};
    for (int i = 0; i < 3; ++i) {
        s.add(Tone{.start = 0.05 * i,
                   .length = length - 0.05 * i,
                   .from = Synth::noteHz(notes[i]),
                   .to = Synth::noteHz(notes[i]),
                   .wave = Wave::Square,
                   .amplitude = 0.22f,
                   .envelope = note});
    }
    s.add(Noise{.start = 0.1,
                .length = length - 0.1,
                .amplitude = 0.25f,
                .envelope = sparkle,
                .band = Band::HighPass,
                .cutoffFrom = 6000.0,
                .cutoffTo = 6000.0});
    return heardAt(s, 0.9f);
}

// A quick upward zip as a direction enemy flings the player.
ClipPtr dirChange() {
    const Envelope zip{.attack = kToneAttack, .hold = 0.06, .decay = 0.025};
    const double length = ringsOutBy(0.0, zip);
    Synth s(length, 23);
    s.add(Tone{.length = length,
               .from = 350.0,
               .to = 1600.0,
               .wave = Wave::Square,
               .amplitude = 0.3f,
               .envelope = zip});
    s.add(Tone{.length = length, .from = 175.0, .to = 800.0, .amplitude = 0.4f, .envelope = zip});
    return heardAt(s, 0.6f, 0.0, 1.5f);
}

// A missile's fuse: a band of noise that swells and fades, rising as it catches; kept under 6 kHz, where a
// hiss turns into sizzle.
ClipPtr hiss() {
    const Envelope fuse{.attack = 0.08, .hold = 0.15, .decay = 0.09};
    const double length = ringsOutBy(0.0, fuse);
    Synth s(length, 24);
    s.add(Noise{.length = length,
                .amplitude = 1.0f,
                .envelope = fuse,
                .band = Band::BandPass,
                .cutoffFrom = 2600.0,
                .cutoffTo = 4200.0,
                .q = 0.9});
    return heardAt(s, 0.5f);
}

// A low, ominous swell of a detuned fifth, low enough to loom and high enough for a small speaker: a boss
// arrives.
ClipPtr bossSpawn() {
    const Envelope swell{.attack = 0.5, .hold = 0.6, .decay = 0.2};
    const Envelope rumble{.attack = 0.6, .hold = 0.4, .decay = 0.2};
    const double length = ringsOutBy(0.0, swell);
    Synth s(length, 25);
    for (double note : {45.0, 45.1, 52.0, 57.0}) {
        s.add(Tone{.length = length,
                   .from = Synth::noteHz(note),
                   .to = Synth::noteHz(note - 0.3),
                   .wave = Wave::Saw,
                   .amplitude = 0.2f,
                   .envelope = swell,
                   .vibratoHz = 4.0,
                   .vibratoDepth = 0.004});
    }
    s.add(Noise{.length = length,
                .amplitude = 0.4f,
                .envelope = rumble,
                .band = Band::LowPass,
                .cutoffFrom = 300.0,
                .cutoffTo = 1400.0,
                .q = 1.2});
    return heardAt(s, 0.9f);
}

// A big boom that opens into a bright triumphant chord: a boss is beaten.
ClipPtr bossKill() {
    const Envelope boom{.attack = 0.0008, .hold = 0.05, .decay = 0.25};
    const Envelope chord{.attack = 0.04, .hold = 0.5, .decay = 0.25};
    const double length = ringsOutBy(0.35, chord);
    Synth s(length, 26);
    s.add(Noise{.length = ringsOutBy(0.0, boom),
                .amplitude = 1.0f,
                .envelope = boom,
                .band = Band::LowPass,
                .cutoffFrom = 5000.0,
                .cutoffTo = 120.0,
                .q = 0.8});
    s.add(Tone{.length = 0.9,
               .from = 80.0,
               .to = 30.0,
               .amplitude = 0.8f,
               .envelope = {.attack = 0.002, .decay = 0.15}});
    for (double note : {60.0, 67.0, 72.0, 76.0, 79.0}) {
        s.add(Tone{.start = 0.35,
                   .length = length - 0.35,
                   .from = Synth::noteHz(note),
                   .to = Synth::noteHz(note),
                   .wave = Wave::Triangle,
                   .amplitude = 0.16f,
                   .envelope = chord,
                   .vibratoHz = 5.0,
                   .vibratoDepth = 0.004});
    }
    // Rounded harder than the other booms: its crest comes with the killing hit, its bell and the music.
    return heardAt(s, 1.0f, kStandOut, 3.0f);
}

// Gibberish: short vowel-ish blips at hopping pitches, like a character talking.
ClipPtr speech() {
    Synth s(0.75, 27);
    const double pitches[] = {220.0, 262.0, 196.0, 247.0, 294.0, 233.0, 208.0, 262.0};
    for (int i = 0; i < 8; ++i) {
        const double hz = pitches[i];
        s.add(Tone{.start = 0.09 * i,
                   .length = 0.08,
                   .from = hz,
                   .to = hz * 0.92,
                   .wave = Wave::Square,
                   .amplitude = 0.22f,
                   .envelope = {.attack = 0.005, .hold = 0.03, .decay = 0.02}});
        s.add(Tone{.start = 0.09 * i,
                   .length = 0.08,
                   .from = 3.0 * hz,
                   .to = 2.7 * hz,
                   .amplitude = 0.18f,
                   .envelope = {.attack = 0.005, .hold = 0.03, .decay = 0.02}});
    }
    return heardAt(s, 0.33f);
}

// A warm two-note confirmation for a purchase.
ClipPtr buy() {
    const Envelope second{.attack = kToneAttack, .hold = 0.05, .decay = 0.09};
    const double length = ringsOutBy(0.1, second);
    Synth s(length, 28);
    s.add(Tone{.length = 0.12,
               .from = Synth::noteHz(76.0),
               .to = Synth::noteHz(76.0),
               .wave = Wave::Triangle,
               .amplitude = 0.5f,
               .envelope = {.attack = kToneAttack, .hold = 0.06, .decay = 0.03}});
    s.add(Tone{.start = 0.1,
               .length = length - 0.1,
               .from = Synth::noteHz(83.0),
               .to = Synth::noteHz(83.0),
               .wave = Wave::Triangle,
               .amplitude = 0.5f,
               .envelope = second});
    s.add(Tone{.start = 0.1,
               .length = 0.3,
               .from = Synth::noteHz(95.0),
               .to = Synth::noteHz(95.0),
               .amplitude = 0.15f,
               .envelope = {.attack = kToneAttack, .decay = 0.05}});
    return heardAt(s, 0.7f);
}

// Two low buzzes: not enough money.
ClipPtr error() {
    Synth s(0.34, 29);
    for (int i = 0; i < 2; ++i) {
        s.add(Tone{.start = 0.16 * i,
                   .length = 0.13,
                   .from = 262.0,
                   .to = 245.0,
                   .wave = Wave::Square,
                   .amplitude = 0.35f,
                   .envelope = {.attack = kToneAttack, .hold = 0.08, .decay = 0.02}});
        s.add(Tone{.start = 0.16 * i,
                   .length = 0.13,
                   .from = 392.0,
                   .to = 367.0,
                   .wave = Wave::Saw,
                   .amplitude = 0.2f,
                   .envelope = {.attack = kToneAttack, .hold = 0.08, .decay = 0.02}});
    }
    return heardAt(s, 0.45f);
}

// A recipe may be asked to stop (the library is going away before its clips are made): the music, by
// far the longest, looks at the flag as it goes; the others are short enough to finish.
using Stop = std::atomic<bool>;
using Recipe = ClipPtr (*)(const Stop& stop);
constexpr std::pair<const char*, Recipe> kRecipes[] = {
    {"music", [](const Stop& stop) { return MusicLoop::compose(&stop); }},
    {"bounce", [](const Stop&) { return bounce(1.0, 0); }},
    {"bounce/2", [](const Stop&) { return bounce(1.0, 1); }},
    {"bounce/3", [](const Stop&) { return bounce(1.0, 2); }},
    {"bounce-2", [](const Stop&) { return bounce(1.12, 0); }},
    {"bounce-2/2", [](const Stop&) { return bounce(1.12, 1); }},
    {"bounce-2/3", [](const Stop&) { return bounce(1.12, 2); }},
    {"bounce-3", [](const Stop&) { return bounce(1.26, 0); }},
    {"bounce-3/2", [](const Stop&) { return bounce(1.26, 1); }},
    {"bounce-3/3", [](const Stop&) { return bounce(1.26, 2); }},
    {"bounce-4", [](const Stop&) { return bounce(0.89, 0); }},
    {"bounce-4/2", [](const Stop&) { return bounce(0.89, 1); }},
    {"bounce-4/3", [](const Stop&) { return bounce(0.89, 2); }},
    {"hit", [](const Stop&) { return hit(0); }},
    {"hit/2", [](const Stop&) { return hit(1); }},
    {"hit/3", [](const Stop&) { return hit(2); }},
    {"coin", [](const Stop&) { return coin(1.0, 1.0, 0.7f, 12); }},
    {"coin-2", [](const Stop&) { return coin(1.5, 1.5, 0.45f, 31); }},
    {"launch", [](const Stop&) { return launch(0); }},
    {"launch/2", [](const Stop&) { return launch(1); }},
    {"launch/3", [](const Stop&) { return launch(2); }},
    {"explosion", [](const Stop&) { return explosion(); }},
    {"rocket", [](const Stop&) { return rocket(); }},
    {"death", [](const Stop&) { return death(); }},
    {"click", [](const Stop&) { return click(0.6f); }},
    {"menu-click", [](const Stop&) { return click(1.0f); }},
    {"heal", [](const Stop&) { return heal(); }},
    {"power-up", [](const Stop&) { return powerUp(); }},
    {"slowmo", [](const Stop&) { return slowmo(0); }},
    {"slowmo/2", [](const Stop&) { return slowmo(1); }},
    {"slowmo/3", [](const Stop&) { return slowmo(2); }},
    {"combo-1", [](const Stop&) { return combo(comboHz(1), 20, 0); }},
    {"combo-1/2", [](const Stop&) { return combo(comboHz(1), 20, 1); }},
    {"combo-1/3", [](const Stop&) { return combo(comboHz(1), 20, 2); }},
    {"combo-2", [](const Stop&) { return combo(comboHz(2), 32, 0); }},
    {"combo-2/2", [](const Stop&) { return combo(comboHz(2), 32, 1); }},
    {"combo-2/3", [](const Stop&) { return combo(comboHz(2), 32, 2); }},
    {"combo-3", [](const Stop&) { return combo(comboHz(3), 33, 0); }},
    {"combo-3/2", [](const Stop&) { return combo(comboHz(3), 33, 1); }},
    {"combo-3/3", [](const Stop&) { return combo(comboHz(3), 33, 2); }},
    {"combo-4", [](const Stop&) { return combo(comboHz(4), 34, 0); }},
    {"combo-4/2", [](const Stop&) { return combo(comboHz(4), 34, 1); }},
    {"combo-4/3", [](const Stop&) { return combo(comboHz(4), 34, 2); }},
    {"combo-5", [](const Stop&) { return combo(comboHz(5), 35, 0); }},
    {"combo-5/2", [](const Stop&) { return combo(comboHz(5), 35, 1); }},
    {"combo-5/3", [](const Stop&) { return combo(comboHz(5), 35, 2); }},
    {"combo-lost", [](const Stop&) { return comboLost(0); }},
    {"combo-lost/2", [](const Stop&) { return comboLost(1); }},
    {"combo-lost/3", [](const Stop&) { return comboLost(2); }},
    {"cash", [](const Stop&) { return cash(); }},
    {"dir-change", [](const Stop&) { return dirChange(); }},
    {"hiss", [](const Stop&) { return hiss(); }},
    {"boss-spawn", [](const Stop&) { return bossSpawn(); }},
    {"boss-kill", [](const Stop&) { return bossKill(); }},
    {"speech", [](const Stop&) { return speech(); }},
    {"buy", [](const Stop&) { return buy(); }},
    {"error", [](const Stop&) { return error(); }},
};

std::vector<std::string> recipeNames() {
    std::vector<std::string> names;
    for (const auto& entry : kRecipes) {
        names.emplace_back(entry.first);
    }
    return names;
}

// The recipes are synthesised one at a time, each clip filled (as 16-bit steps) the moment its own
// recipe is done, so that only one recipe's float buffers are ever held at once: side by side, every
// recipe's buffers were held together, the largest part of a first start's peak memory. The music,
// which comes first, still renders its notes side by side. A sound that cannot be made (no memory),
// or that is not made because `stop` turned true, stays silent; false then, so that nothing is cached.
bool synthesiseInto(std::span<const std::shared_ptr<AudioClip>> clips, const Stop& stop) {
    bool whole = true;
    for (std::size_t i = 0; i < clips.size(); ++i) {
        ClipPtr made;
        try {
            made = stop ? nullptr : kRecipes[i].second(stop);
        } catch (const std::exception&) {
            made = nullptr;
        }
        if (made == nullptr) {
            whole = false;
            clips[i]->fill({}, 1);
        } else {
            clips[i]->fill(made);
        }
    }
    return whole;
}

// The longest the library's thread waits for makeNow() before it makes the clips anyway.
constexpr std::chrono::seconds kLongestWaitToMake{1};

} // namespace

ClipLibrary::ClipLibrary() : ClipLibrary({}, 0) {}

ClipLibrary::ClipLibrary(std::filesystem::path cacheFile, std::uint64_t key, Handout handout, Maker maker)
    : handout_(handout), mayMake_(handout == Handout::WhenMade) {
    std::vector<std::shared_ptr<AudioClip>> promised;
    for (std::string& name : recipeNames()) {
        promised.push_back(AudioClip::promised());
        clips_.emplace_back(std::move(name), promised.back());
    }
    if (handout == Handout::Unheard) {
        for (const auto& clip : promised) {
            clip->fill({}, 1);
        }
        return;
    }
    if (maker == Maker::InTurn) {
        inTurn_ = [this, promised] { makeClips({}, 0, promised); };
        if (handout == Handout::WhenMade) {
            allowMaking();
        }
        return;
    }
    try {
        worker_ = std::async(std::launch::async, &ClipLibrary::makeClips, this, cacheFile, key, promised);
    } catch (const std::system_error&) {
        // No thread to spare: the clips are made here, before the library answers.
        mayMake_ = true;
        makeClips(cacheFile, key, promised);
    }
}

ClipLibrary::~ClipLibrary() {
    // Clips not begun by now are not made: nobody is left to hear them, and nothing is cached.
    stop_ = true;
    makeNow();
    if (worker_.valid()) {
        worker_.wait();
    }
}

void ClipLibrary::makeClips(const std::filesystem::path& file, std::uint64_t key,
                            const std::vector<std::shared_ptr<AudioClip>>& promised) {
    // The clips from the cache when it holds them, else synthesised and then cached; in AtOnce, either
    // once the first frame is on screen (reading 18 MB beside the opening of a window slows it as
    // well). Every clip is filled whatever happens, so nothing waits on one for ever.
    const bool cached = !file.empty() && key != 0;
    try {
        {
            std::unique_lock lock(makeMutex_);
            makeSignal_.wait_for(lock, kLongestWaitToMake, [this] { return mayMake_; });
        }
        if (stop_) {
            // Gone before it began: nothing is made, and nothing waits on a clip.
            for (const auto& clip : promised) {
                clip->fill({}, 1);
            }
            return;
        }
        if (cached) {
            std::vector<std::string> names;
            for (const auto& entry : clips_) {
                names.push_back(entry.first);
            }
            if (auto read = readClipCache(file, key, names)) {
                for (std::size_t i = 0; i < promised.size(); ++i) {
                    promised[i]->fill((*read)[i]);
                }
                return;
            }
        }
        // A folder that takes no cache only costs the next start its synthesis again.
        if (synthesiseInto(promised, stop_) && cached) {
            writeClipCache(file, key, clips_);
        }
    } catch (const std::exception&) {
        // Out of memory or threads: the clips not made by now stay silent.
        for (const auto& clip : promised) {
            if (!clip->ready()) {
                clip->fill({}, 1);
            }
        }
    }
}

void ClipLibrary::allowMaking() const {
    {
        const std::lock_guard lock(makeMutex_);
        mayMake_ = true;
    }
    makeSignal_.notify_all();
    if (inTurn_) {
        const std::function<void()> work = std::move(inTurn_);
        inTurn_ = nullptr;
        work();
    }
}

void ClipLibrary::waitUntilMade() const {
    allowMaking();
    for (const auto& entry : clips_) {
        entry.second->frames();
    }
}

void ClipLibrary::answerWhenDue() const {
    if (handout_ == Handout::WhenMade) {
        waitUntilMade();
    }
}

const std::vector<std::pair<std::string, ClipPtr>>& ClipLibrary::all() const {
    answerWhenDue();
    return clips_;
}

std::vector<ClipPtr> ClipLibrary::takes(std::string_view name) const {
    std::vector<ClipPtr> found;
    for (ClipPtr take = clip(name); take != nullptr;
         take = clip(std::string(name) + "/" + std::to_string(found.size() + 1))) {
        found.push_back(std::move(take));
    }
    return found;
}

ClipPtr ClipLibrary::clip(std::string_view name) const {
    answerWhenDue();
    const auto found =
        std::find_if(clips_.begin(), clips_.end(), [name](const auto& entry) { return entry.first == name; });
    return found != clips_.end() ? found->second : nullptr;
}

} // namespace platform
