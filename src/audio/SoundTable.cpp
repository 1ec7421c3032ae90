#include "audio/SoundTable.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"

#include <cmath>
#include <string>

namespace Audio {
namespace {

// Volumes set where each sound sits against the others; the clips themselves are rendered to the loudness
// that makes the mix even at these volumes (the big moments, an explosion, a death, a beaten boss, stand a
// little above). Only the music passes through the listener's low-pass: it is what dulls under slow motion,
// in the lobby and after death, while every effect must stay clear and immediate. The button's pitch is reset
// on every press. Noises, knocks and chirps stray a few per cent in pitch from play to play, so a burst of
// them never sounds mechanical; sounds tuned to the music's key stay in it: the combo bells and the sigh of
// a lost combo have takes struck a little differently, the chords and the shop's notes step to another
// chord of the key. No play picks the take or the step of the one before it. The quiet table volumes of the
// zip, the fuse and the error buzz leave their clips room to reach their loudness under the peak ceiling.

// Steps that keep a chord of the music's key (C major) in it: the chords a fourth and a fifth lower (G and
// F major), a fourth up and down (F and G), and, for the boss's open fifth on A, a minor third and a fourth
// up (C and D). None goes low enough to lose its body on a small speaker, nor high enough to lift a sound's
// top into the harsh octave.
constexpr float kFourthAndFifthDown[] = {0.0f, -5.0f, -7.0f};
constexpr float kFourthBothWays[] = {0.0f, 5.0f, -5.0f};
constexpr float kThirdAndFourthUp[] = {0.0f, 3.0f, 5.0f};
// The purchase's rising E to B: down a tone (D to A) or up a fourth (A to E).
constexpr float kToneDownFourthUp[] = {0.0f, -2.0f, 5.0f};

// Each moment is heard as one sound led by its biggest: the combo's bell and the chime of what a hit was on
// (cash, a golden enemy, a direction enemy's zip) ring under the hit's knock and pop, and so do the aim's and
// the launch's whooshes, the fuse and the sigh of a lost combo; a hit sits under the blast (a missile's
// too), the death or the boss's end it comes with.
constexpr int kHit = kHitRank;
constexpr int kBig = kBigRank;
constexpr float kBellUnder = 0.45f;
constexpr float kChimeUnder = 0.5f;
constexpr float kEffectUnder = 0.6f;
constexpr float kHitUnderBig = 0.3f;

constexpr SoundTable::Entry kSounds[] = {
    {"Song", "music", 0.7f, 1.0f, true, false},
    {"Button", "click", 0.6f, 0.8f, false, true},
    {"Hit", "hit", 0.6f, 1.0f, false, true, 0.04f, {}, kHit, kHitUnderBig},
    {"slowmo", "slowmo", 0.35f, 1.0f, false, true, 0.04f, {}, 0, kEffectUnder},
    // Time speeds up again with the launch: its whoosh ends the slowdown's falling whum.
    {"Jump", "launch", 0.8f, 1.0f, false, true, 0.04f, {}, 0, kEffectUnder, "slowmo"},
    {"KillPlayer", "death", 0.7f, 1.0f, false, true, 0.03f, {}, kBig},
    {"Explosion", "explosion", 1.0f, 1.0f, false, true, 0.04f, {}, kBig},
    // Each combo level rings one pentatonic step higher, each note synthesised at its own pitch.
    {"Combo1", "combo-1", 0.6f, 1.0f, false, true, 0.0f, {}, 0, kBellUnder},
    {"Combo2", "combo-2", 0.6f, 1.0f, false, true, 0.0f, {}, 0, kBellUnder},
    {"Combo3", "combo-3", 0.6f, 1.0f, false, true, 0.0f, {}, 0, kBellUnder},
    {"Combo4", "combo-4", 0.6f, 1.0f, false, true, 0.0f, {}, 0, kBellUnder},
    {"Combo5", "combo-5", 0.6f, 1.0f, false, true, 0.0f, {}, 0, kBellUnder},
    {"ComboLost", "combo-lost", 0.32f, 1.0f, false, true, 0.0f, {}, 0, kEffectUnder},
    {"Cash", "cash", 0.9f, 1.0f, false, true, 0.03f, {}, 0, kChimeUnder},
    {"Coin", "coin", 0.7f, 1.0f, false, true, 0.03f, {}, 0, kChimeUnder},
    {"DirChange", "dir-change", 0.6f, 1.0f, false, true, 0.04f, {}, 0, kChimeUnder},
    // Money counting up on the run summary replays this many times a second: a shorter, higher coin.
    {"Coin2", "coin-2", 0.45f, 1.0f, false, true, 0.03f},
    {"LevelUp", "power-up", 0.9f, 1.0f, false, true, 0.0f, kFourthAndFifthDown},
    // The experience bar filling uses the same soft rising shimmer as a heal.
    {"Filling", "heal", 0.33f, 1.0f, false, true, 0.0f, kFourthBothWays},
    // A missile's hit is a smaller, higher cousin of the explosion.
    {"Rocket", "rocket", 0.7f, 1.0f, false, true, 0.04f, {}, kBig},
    {"Hiss", "hiss", 0.5f, 1.0f, false, true, 0.04f, {}, 0, kEffectUnder},
    {"BossSpawn", "boss-spawn", 0.9f, 1.0f, false, true, 0.0f, kThirdAndFourthUp},
    {"BossKill", "boss-kill", 1.0f, 1.0f, false, true, 0.0f, kFourthAndFifthDown, kBig},
    {"Speech", "speech", 0.33f, 1.0f, false, true, 0.04f},
    {"Buy", "buy", 0.7f, 1.0f, false, true, 0.0f, kToneDownFourthUp},
    {"Error", "error", 0.45f, 1.0f, false, true, 0.03f},
};

// The enemy-hit sounds always pass through the listener's low-pass (the manager gives them no bypass), so
// hits during an auto-bounce sound as muffled as the music. Each has several takes. A hit starts a new combo,
// so it ends the sigh of the one lost before it.
constexpr SoundTable::Entry kExplosions[] = {
    {"EnemyHit1", "bounce", 0.6f, 1.0f, false, false, 0.04f, {}, kHit, kHitUnderBig, "ComboLost"},
    {"EnemyHit2", "bounce-2", 0.6f, 1.0f, false, false, 0.04f, {}, kHit, kHitUnderBig, "ComboLost"},
    {"EnemyHit3", "bounce-3", 0.6f, 1.0f, false, false, 0.04f, {}, kHit, kHitUnderBig, "ComboLost"},
    {"EnemyHit4", "bounce-4", 0.6f, 1.0f, false, false, 0.04f, {}, kHit, kHitUnderBig, "ComboLost"},
};

} // namespace

std::span<const SoundTable::Entry> SoundTable::sounds() {
    return kSounds;
}

std::span<const SoundTable::Entry> SoundTable::explosions() {
    return kExplosions;
}

std::vector<Sound> SoundTable::build(std::span<const Entry> entries, const platform::ClipLibrary& library) {
    std::vector<Sound> result;
    result.reserve(entries.size());
    for (const Entry& entry : entries) {
        Sound sound;
        sound.name = std::string(entry.name);
        sound.takes = library.takes(entry.clip);
        sound.clip = sound.takes.empty() ? nullptr : sound.takes.front();
        if (sound.clip == nullptr) {
            platform::log("Sound " + sound.name + " has no clip " + std::string(entry.clip));
        }
        sound.volume = entry.volume;
        sound.pitch = entry.pitch;
        sound.loop = entry.loop;
        sound.bypass = entry.bypass;
        sound.pitchSpread = entry.pitchSpread;
        sound.ends = std::string(entry.ends);
        sound.rank = entry.rank;
        sound.under = entry.under;
        for (const float semitones : entry.steps) {
            sound.pitchSteps.push_back(std::pow(2.0f, semitones / 12.0f));
        }
        result.push_back(std::move(sound));
    }
    return result;
}

} // namespace Audio
