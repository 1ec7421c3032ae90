#include "platform/audio/ClipLibrary.h"

#include "platform/audio/ClipCache.h"
#include "platform/audio/MusicLoop.h"
#include "platform/audio/Synth.h"

#include <algorithm>
#include <future>
#include <iterator>

namespace platform {
namespace {

using Wave = Synth::Wave;
using Band = Synth::Band;
using Tone = Synth::Tone;
using Noise = Synth::Noise;
using Envelope = Synth::Envelope;

// The peak every effect is normalised to: several at once plus the music still fit below full scale. The
// game's sound table sets relative loudness with volumes.
constexpr float kPeak = 0.5f;

// A springy pop: the pitch jumps up as the player rebounds, with a short crack on top.
ClipPtr bounce(double pitch, std::uint32_t seed) {
    Synth s(0.22, seed);
    s.add(Tone{.length = 0.22,
               .from = 180.0 * pitch,
               .to = 520.0 * pitch,
               .amplitude = 0.8f,
               .envelope = {.attack = 0.002, .decay = 0.06}});
    s.add(Tone{.length = 0.12,
               .from = 360.0 * pitch,
               .to = 1040.0 * pitch,
               .wave = Wave::Triangle,
               .amplitude = 0.25f,
               .envelope = {.attack = 0.001, .decay = 0.03}});
    s.add(Noise{.length = 0.03,
                .amplitude = 0.5f,
                .envelope = {.attack = 0.0005, .decay = 0.008},
                .band = Band::BandPass,
                .cutoffFrom = 3000.0 * pitch,
                .cutoffTo = 1500.0 * pitch,
                .q = 1.0});
    return s.clip(kPeak);
}

// A dull thump for solid contacts.
ClipPtr hit() {
    Synth s(0.18, 11);
    s.add(Tone{.length = 0.18,
               .from = 190.0,
               .to = 55.0,
               .amplitude = 0.9f,
               .envelope = {.attack = 0.001, .decay = 0.05}});
    s.add(Noise{.length = 0.05,
                .amplitude = 0.6f,
                .envelope = {.attack = 0.0005, .decay = 0.012},
                .band = Band::LowPass,
                .cutoffFrom = 2500.0,
                .cutoffTo = 600.0});
    return s.clip(kPeak);
}

// Two bright notes a fourth apart, the classic pick-up chime.
ClipPtr coin() {
    Synth s(0.42, 12);
    s.add(Tone{.length = 0.07,
               .from = 988.0,
               .to = 988.0,
               .wave = Wave::Square,
               .amplitude = 0.35f,
               .envelope = {.attack = 0.001, .hold = 0.05, .decay = 0.05}});
    s.add(Tone{.start = 0.07,
               .length = 0.35,
               .from = 1319.0,
               .to = 1319.0,
               .wave = Wave::Square,
               .amplitude = 0.35f,
               .envelope = {.attack = 0.001, .hold = 0.03, .decay = 0.09}});
    s.add(Tone{.start = 0.07,
               .length = 0.35,
               .from = 2638.0,
               .to = 2638.0,
               .amplitude = 0.15f,
               .envelope = {.attack = 0.001, .decay = 0.06}});
    return s.clip(kPeak);
}

// A rising whoosh as the sling lets go.
ClipPtr launch() {
    Synth s(0.35, 13);
    s.add(Noise{.length = 0.35,
                .amplitude = 1.0f,
                .envelope = {.attack = 0.03, .hold = 0.05, .decay = 0.08},
                .band = Band::BandPass,
                .cutoffFrom = 500.0,
                .cutoffTo = 4000.0,
                .q = 2.0});
    s.add(Tone{.length = 0.25,
               .from = 220.0,
               .to = 660.0,
               .wave = Wave::Triangle,
               .amplitude = 0.3f,
               .envelope = {.attack = 0.01, .decay = 0.07}});
    return s.clip(kPeak, 2.0f);
}

// A deep boom: falling low-passed noise over a sub thump.
ClipPtr explosion() {
    Synth s(1.1, 14);
    s.add(Noise{.length = 1.1,
                .amplitude = 1.0f,
                .envelope = {.attack = 0.002, .hold = 0.03, .decay = 0.25},
                .band = Band::LowPass,
                .cutoffFrom = 4000.0,
                .cutoffTo = 150.0,
                .q = 0.8});
    s.add(Tone{.length = 0.6,
               .from = 90.0,
               .to = 32.0,
               .amplitude = 0.8f,
               .envelope = {.attack = 0.002, .decay = 0.18}});
    s.add(Noise{.length = 0.08,
                .amplitude = 0.4f,
                .envelope = {.attack = 0.0005, .decay = 0.02},
                .band = Band::HighPass,
                .cutoffFrom = 3000.0,
                .cutoffTo = 3000.0});
    return s.clip(kPeak, 2.5f);
}

// A sad falling wobble with a burst underneath.
ClipPtr death() {
    Synth s(0.9, 15);
    s.add(Tone{.length = 0.9,
               .from = 523.0,
               .to = 98.0,
               .wave = Wave::Square,
               .amplitude = 0.3f,
               .envelope = {.attack = 0.005, .hold = 0.3, .decay = 0.2},
               .vibratoHz = 9.0,
               .vibratoDepth = 0.03});
    s.add(Tone{.length = 0.9,
               .from = 261.0,
               .to = 49.0,
               .wave = Wave::Triangle,
               .amplitude = 0.4f,
               .envelope = {.attack = 0.005, .hold = 0.3, .decay = 0.2}});
    s.add(Noise{.length = 0.4,
                .amplitude = 0.6f,
                .envelope = {.attack = 0.001, .decay = 0.08},
                .band = Band::LowPass,
                .cutoffFrom = 3000.0,
                .cutoffTo = 300.0});
    return s.clip(kPeak);
}

// A short soft tick for menu buttons.
ClipPtr click() {
    Synth s(0.06, 16);
    s.add(Tone{.length = 0.06,
               .from = 1500.0,
               .to = 1100.0,
               .amplitude = 0.7f,
               .envelope = {.attack = 0.0008, .decay = 0.012}});
    s.add(Noise{.length = 0.01,
                .amplitude = 0.3f,
                .envelope = {.attack = 0.0003, .decay = 0.002},
                .band = Band::BandPass,
                .cutoffFrom = 5000.0,
                .cutoffTo = 5000.0,
                .q = 1.5});
    return s.clip(kPeak);
}

// A gentle rising shimmer: a sweep with a few bell partials.
ClipPtr heal() {
    Synth s(1.3, 17);
    s.add(Tone{.length = 1.3,
               .from = 330.0,
               .to = 990.0,
               .amplitude = 0.4f,
               .envelope = {.attack = 0.15, .hold = 0.8, .decay = 0.15},
               .vibratoHz = 6.0,
               .vibratoDepth = 0.006});
    const double notes[] = {72.0, 76.0, 79.0, 84.0, 88.0};
    for (int i = 0; i < 5; ++i) {
        s.add(Tone{.start = 0.18 * i,
                   .length = 0.4,
                   .from = Synth::noteHz(notes[i]),
                   .to = Synth::noteHz(notes[i]),
                   .amplitude = 0.2f,
                   .envelope = {.attack = 0.003, .decay = 0.12}});
    }
    return s.clip(kPeak);
}

// A bright major arpeggio ending on a held chord: levelling up.
ClipPtr powerUp() {
    Synth s(1.2, 18);
    const double notes[] = {60.0, 64.0, 67.0, 72.0, 76.0, 79.0};
    for (int i = 0; i < 6; ++i) {
        s.add(Tone{.start = 0.07 * i,
                   .length = 0.3,
                   .from = Synth::noteHz(notes[i]),
                   .to = Synth::noteHz(notes[i]),
                   .wave = Wave::Square,
                   .amplitude = 0.18f,
                   .envelope = {.attack = 0.002, .decay = 0.08}});
    }
    for (double note : {72.0, 76.0, 79.0, 84.0}) {
        s.add(Tone{.start = 0.42,
                   .length = 0.78,
                   .from = Synth::noteHz(note),
                   .to = Synth::noteHz(note),
                   .wave = Wave::Triangle,
                   .amplitude = 0.22f,
                   .envelope = {.attack = 0.01, .hold = 0.2, .decay = 0.18},
                   .vibratoHz = 5.5,
                   .vibratoDepth = 0.004});
    }
    return s.clip(kPeak);
}

// A long falling "whum" as time slows down.
ClipPtr slowmo() {
    Synth s(0.7, 19);
    s.add(Tone{.length = 0.7,
               .from = 520.0,
               .to = 110.0,
               .amplitude = 0.7f,
               .envelope = {.attack = 0.02, .hold = 0.2, .decay = 0.15}});
    s.add(Noise{.length = 0.7,
                .amplitude = 0.5f,
                .envelope = {.attack = 0.05, .hold = 0.15, .decay = 0.15},
                .band = Band::BandPass,
                .cutoffFrom = 2500.0,
                .cutoffTo = 300.0,
                .q = 1.5});
    return s.clip(kPeak);
}

// One bell note; the sound table pitches it up a pentatonic step per combo level.
ClipPtr combo() {
    Synth s(0.6, 20);
    const double hz = Synth::noteHz(72.0);
    s.add(Tone{.length = 0.6,
               .from = hz,
               .to = hz,
               .amplitude = 0.6f,
               .envelope = {.attack = 0.002, .hold = 0.03, .decay = 0.18}});
    s.add(Tone{.length = 0.3,
               .from = 2.0 * hz,
               .to = 2.0 * hz,
               .amplitude = 0.25f,
               .envelope = {.attack = 0.002, .decay = 0.06}});
    s.add(Tone{.length = 0.15,
               .from = 3.0 * hz,
               .to = 3.0 * hz,
               .wave = Wave::Triangle,
               .amplitude = 0.12f,
               .envelope = {.attack = 0.001, .decay = 0.03}});
    return s.clip(kPeak, 1.5f);
}

// Two falling notes, a little deflated.
ClipPtr comboLost() {
    Synth s(0.5, 21);
    s.add(Tone{.length = 0.16,
               .from = Synth::noteHz(67.0),
               .to = Synth::noteHz(66.5),
               .wave = Wave::Triangle,
               .amplitude = 0.5f,
               .envelope = {.attack = 0.003, .hold = 0.08, .decay = 0.05}});
    s.add(Tone{.start = 0.16,
               .length = 0.34,
               .from = Synth::noteHz(63.0),
               .to = Synth::noteHz(61.0),
               .wave = Wave::Triangle,
               .amplitude = 0.5f,
               .envelope = {.attack = 0.003, .hold = 0.1, .decay = 0.08}});
    return s.clip(kPeak);
}

// Three quick bright notes and a sparkle: a pay-out.
ClipPtr cash() {
    Synth s(0.5, 22);
    const double notes[] = {84.0, 88.0, 91.0};
    for (int i = 0; i < 3; ++i) {
        s.add(Tone{.start = 0.05 * i,
                   .length = 0.3,
                   .from = Synth::noteHz(notes[i]),
                   .to = Synth::noteHz(notes[i]),
                   .wave = Wave::Square,
                   .amplitude = 0.22f,
                   .envelope = {.attack = 0.001, .decay = 0.07}});
    }
    s.add(Noise{.start = 0.1,
                .length = 0.35,
                .amplitude = 0.25f,
                .envelope = {.attack = 0.005, .decay = 0.08},
                .band = Band::HighPass,
                .cutoffFrom = 6000.0,
                .cutoffTo = 6000.0});
    return s.clip(kPeak);
}

// A quick upward zip as a direction enemy flings the player.
ClipPtr dirChange() {
    Synth s(0.16, 23);
    s.add(Tone{.length = 0.16,
               .from = 350.0,
               .to = 1400.0,
               .wave = Wave::Square,
               .amplitude = 0.3f,
               .envelope = {.attack = 0.002, .hold = 0.06, .decay = 0.04}});
    s.add(Tone{.length = 0.16,
               .from = 175.0,
               .to = 700.0,
               .amplitude = 0.4f,
               .envelope = {.attack = 0.002, .hold = 0.06, .decay = 0.04}});
    return s.clip(kPeak);
}

// A missile's fuse: high noise that swells and fades.
ClipPtr hiss() {
    Synth s(0.6, 24);
    s.add(Noise{.length = 0.6,
                .amplitude = 1.0f,
                .envelope = {.attack = 0.08, .hold = 0.15, .decay = 0.12},
                .band = Band::HighPass,
                .cutoffFrom = 3500.0,
                .cutoffTo = 6000.0,
                .q = 0.8});
    return s.clip(kPeak);
}

// A low, ominous swell of a detuned fifth: a boss arrives.
ClipPtr bossSpawn() {
    Synth s(2.0, 25);
    for (double note : {33.0, 33.1, 40.0, 45.0}) {
        s.add(Tone{.length = 2.0,
                   .from = Synth::noteHz(note),
                   .to = Synth::noteHz(note - 0.3),
                   .wave = Wave::Saw,
                   .amplitude = 0.2f,
                   .envelope = {.attack = 0.5, .hold = 0.6, .decay = 0.3},
                   .vibratoHz = 4.0,
                   .vibratoDepth = 0.004});
    }
    s.add(Noise{.length = 2.0,
                .amplitude = 0.4f,
                .envelope = {.attack = 0.6, .hold = 0.4, .decay = 0.3},
                .band = Band::LowPass,
                .cutoffFrom = 200.0,
                .cutoffTo = 900.0,
                .q = 1.2});
    return s.clip(kPeak);
}

// A big boom that opens into a bright triumphant chord: a boss is beaten.
ClipPtr bossKill() {
    Synth s(2.2, 26);
    s.add(Noise{.length = 1.2,
                .amplitude = 1.0f,
                .envelope = {.attack = 0.002, .hold = 0.05, .decay = 0.3},
                .band = Band::LowPass,
                .cutoffFrom = 5000.0,
                .cutoffTo = 120.0,
                .q = 0.8});
    s.add(Tone{.length = 0.8,
               .from = 80.0,
               .to = 30.0,
               .amplitude = 0.8f,
               .envelope = {.attack = 0.002, .decay = 0.25}});
    for (double note : {60.0, 67.0, 72.0, 76.0, 79.0}) {
        s.add(Tone{.start = 0.35,
                   .length = 1.85,
                   .from = Synth::noteHz(note),
                   .to = Synth::noteHz(note),
                   .wave = Wave::Triangle,
                   .amplitude = 0.16f,
                   .envelope = {.attack = 0.04, .hold = 0.5, .decay = 0.35},
                   .vibratoHz = 5.0,
                   .vibratoDepth = 0.004});
    }
    return s.clip(kPeak, 2.0f);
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
                   .envelope = {.attack = 0.006, .hold = 0.03, .decay = 0.02}});
        s.add(Tone{.start = 0.09 * i,
                   .length = 0.08,
                   .from = 3.0 * hz,
                   .to = 2.7 * hz,
                   .amplitude = 0.18f,
                   .envelope = {.attack = 0.006, .hold = 0.03, .decay = 0.02}});
    }
    return s.clip(kPeak);
}

// A warm two-note confirmation for a purchase.
ClipPtr buy() {
    Synth s(0.5, 28);
    s.add(Tone{.length = 0.12,
               .from = Synth::noteHz(76.0),
               .to = Synth::noteHz(76.0),
               .wave = Wave::Triangle,
               .amplitude = 0.5f,
               .envelope = {.attack = 0.002, .hold = 0.06, .decay = 0.05}});
    s.add(Tone{.start = 0.1,
               .length = 0.4,
               .from = Synth::noteHz(83.0),
               .to = Synth::noteHz(83.0),
               .wave = Wave::Triangle,
               .amplitude = 0.5f,
               .envelope = {.attack = 0.002, .hold = 0.05, .decay = 0.1}});
    s.add(Tone{.start = 0.1,
               .length = 0.3,
               .from = Synth::noteHz(95.0),
               .to = Synth::noteHz(95.0),
               .amplitude = 0.15f,
               .envelope = {.attack = 0.002, .decay = 0.06}});
    return s.clip(kPeak);
}

// Two low buzzes: not enough money.
ClipPtr error() {
    Synth s(0.34, 29);
    for (int i = 0; i < 2; ++i) {
        s.add(Tone{.start = 0.16 * i,
                   .length = 0.13,
                   .from = 150.0,
                   .to = 140.0,
                   .wave = Wave::Square,
                   .amplitude = 0.35f,
                   .envelope = {.attack = 0.003, .hold = 0.08, .decay = 0.03}});
        s.add(Tone{.start = 0.16 * i,
                   .length = 0.13,
                   .from = 226.0,
                   .to = 212.0,
                   .wave = Wave::Saw,
                   .amplitude = 0.2f,
                   .envelope = {.attack = 0.003, .hold = 0.08, .decay = 0.03}});
    }
    return s.clip(kPeak);
}

using Recipe = ClipPtr (*)();
constexpr std::pair<const char*, Recipe> kRecipes[] = {
    {"music", [] { return MusicLoop::compose(); }},
    {"bounce", [] { return bounce(1.0, 1); }},
    {"bounce-2", [] { return bounce(1.12, 2); }},
    {"bounce-3", [] { return bounce(1.26, 3); }},
    {"bounce-4", [] { return bounce(0.89, 4); }},
    {"hit", [] { return hit(); }},
    {"coin", [] { return coin(); }},
    {"launch", [] { return launch(); }},
    {"explosion", [] { return explosion(); }},
    {"death", [] { return death(); }},
    {"click", [] { return click(); }},
    {"heal", [] { return heal(); }},
    {"power-up", [] { return powerUp(); }},
    {"slowmo", [] { return slowmo(); }},
    {"combo", [] { return combo(); }},
    {"combo-lost", [] { return comboLost(); }},
    {"cash", [] { return cash(); }},
    {"dir-change", [] { return dirChange(); }},
    {"hiss", [] { return hiss(); }},
    {"boss-spawn", [] { return bossSpawn(); }},
    {"boss-kill", [] { return bossKill(); }},
    {"speech", [] { return speech(); }},
    {"buy", [] { return buy(); }},
    {"error", [] { return error(); }},
};

std::vector<std::string> recipeNames() {
    std::vector<std::string> names;
    for (const auto& entry : kRecipes) {
        names.emplace_back(entry.first);
    }
    return names;
}

// Every recipe is independent of the others and deterministic, so they are synthesised side by side:
// the wait is for the longest (the music), not for the sum.
std::vector<ClipPtr> synthesiseAll() {
    std::vector<std::future<ClipPtr>> pending;
    for (const auto& entry : kRecipes) {
        pending.push_back(std::async(std::launch::async, entry.second));
    }
    std::vector<ClipPtr> clips;
    for (auto& clip : pending) {
        clips.push_back(clip.get());
    }
    return clips;
}

} // namespace

ClipLibrary::ClipLibrary() : ClipLibrary({}, nullptr) {}

ClipLibrary::ClipLibrary(std::filesystem::path cacheFile, KeySource key) {
    for (std::string& name : recipeNames()) {
        clips_.emplace_back(std::move(name), nullptr);
    }
    pending_ = std::async(std::launch::async, [file = std::move(cacheFile), key, names = recipeNames()] {
        const std::uint64_t build = file.empty() || key == nullptr ? 0 : key();
        if (build == 0) {
            return synthesiseAll();
        }
        if (auto cached = readClipCache(file, build, names)) {
            return std::move(*cached);
        }
        std::vector<ClipPtr> made = synthesiseAll();
        std::vector<std::pair<std::string, ClipPtr>> named;
        for (std::size_t i = 0; i < made.size(); ++i) {
            named.emplace_back(names[i], made[i]);
        }
        // A folder that takes no cache only costs the next start its synthesis again.
        writeClipCache(file, build, named);
        return made;
    });
}

ClipLibrary::~ClipLibrary() {
    finish();
}

void ClipLibrary::finish() const {
    if (!pending_.valid()) {
        return;
    }
    std::vector<ClipPtr> made = pending_.get();
    for (std::size_t i = 0; i < clips_.size() && i < made.size(); ++i) {
        clips_[i].second = std::move(made[i]);
    }
}

const std::vector<std::pair<std::string, ClipPtr>>& ClipLibrary::all() const {
    finish();
    return clips_;
}

ClipPtr ClipLibrary::clip(std::string_view name) const {
    finish();
    const auto found =
        std::find_if(clips_.begin(), clips_.end(), [name](const auto& entry) { return entry.first == name; });
    return found != clips_.end() ? found->second : nullptr;
}

} // namespace platform
