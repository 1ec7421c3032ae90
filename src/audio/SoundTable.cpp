#include "audio/SoundTable.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"

#include <string>

namespace Audio {
namespace {

// Volumes set where each sound sits against the others; the clips themselves are rendered to the loudness
// that makes the mix even at these volumes (the big moments, an explosion, a death, a beaten boss, stand a
// little above). Only the music passes through the listener's low-pass: it is what dulls under slow motion,
// in the lobby and after death, while every effect must stay clear and immediate. The button's pitch is reset
// on every press. Noises, knocks and chirps stray a few per cent in pitch from play to play, so a burst of
// them never sounds mechanical; sounds tuned to the music's key (the combo bells, chords, the shop's notes)
// keep their pitch.
constexpr SoundTable::Entry kSounds[] = {
    {"Song", "music", 0.7f, 1.0f, true, false},
    {"Button", "click", 0.6f, 0.8f, false, true},
    {"Hit", "hit", 0.6f, 1.0f, false, true, 0.04f},
    {"slowmo", "slowmo", 0.35f, 1.0f, false, true, 0.04f},
    {"Jump", "launch", 0.8f, 1.0f, false, true, 0.04f},
    {"KillPlayer", "death", 0.7f, 1.0f, false, true, 0.03f},
    {"Explosion", "explosion", 1.0f, 1.0f, false, true, 0.04f},
    // Each combo level rings one pentatonic step higher, each note synthesised at its own pitch.
    {"Combo1", "combo-1", 0.6f, 1.0f, false, true},
    {"Combo2", "combo-2", 0.6f, 1.0f, false, true},
    {"Combo3", "combo-3", 0.6f, 1.0f, false, true},
    {"Combo4", "combo-4", 0.6f, 1.0f, false, true},
    {"Combo5", "combo-5", 0.6f, 1.0f, false, true},
    {"ComboLost", "combo-lost", 0.32f, 1.0f, false, true},
    {"Cash", "cash", 0.9f, 1.0f, false, true, 0.03f},
    {"Coin", "coin", 0.7f, 1.0f, false, true, 0.03f},
    {"DirChange", "dir-change", 0.45f, 1.0f, false, true, 0.04f},
    // Money counting up on the run summary replays this many times a second: a shorter, higher coin.
    {"Coin2", "coin-2", 0.45f, 1.0f, false, true, 0.03f},
    {"LevelUp", "power-up", 0.9f, 1.0f, false, true},
    // The experience bar filling uses the same soft rising shimmer as a heal.
    {"Filling", "heal", 0.33f, 1.0f, false, true},
    // A missile's hit is a smaller, higher cousin of the explosion.
    {"Rocket", "rocket", 0.7f, 1.0f, false, true, 0.04f},
    {"Hiss", "hiss", 0.35f, 1.0f, false, true, 0.04f},
    {"BossSpawn", "boss-spawn", 0.9f, 1.0f, false, true},
    {"BossKill", "boss-kill", 1.0f, 1.0f, false, true},
    {"Speech", "speech", 0.33f, 1.0f, false, true, 0.04f},
    {"Buy", "buy", 0.7f, 1.0f, false, true},
    {"Error", "error", 0.32f, 1.0f, false, true},
};

// The enemy-hit sounds always pass through the listener's low-pass (the manager gives them no bypass), so
// hits during an auto-bounce sound as muffled as the music. Each has several takes.
constexpr SoundTable::Entry kExplosions[] = {
    {"EnemyHit1", "bounce", 0.6f, 1.0f, false, false, 0.04f},
    {"EnemyHit2", "bounce-2", 0.6f, 1.0f, false, false, 0.04f},
    {"EnemyHit3", "bounce-3", 0.6f, 1.0f, false, false, 0.04f},
    {"EnemyHit4", "bounce-4", 0.6f, 1.0f, false, false, 0.04f},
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
        result.push_back(std::move(sound));
    }
    return result;
}

} // namespace Audio
