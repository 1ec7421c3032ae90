#include "audio/SoundTable.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/core/Log.h"

#include <string>

namespace Audio {
namespace {

// Pentatonic steps above the combo bell's note: each combo level rings one step higher.
constexpr float kStep2 = 9.0f / 8.0f;
constexpr float kStep3 = 5.0f / 4.0f;
constexpr float kStep4 = 3.0f / 2.0f;
constexpr float kStep5 = 5.0f / 3.0f;

// Volumes balance the clips' measured loudness: effects sit a little above the music, the big moments (an
// explosion, a death, a boss, a level) above the small ones, and busy repeats (money counting, speech,
// the fuse) below. Only the music passes through the listener's low-pass: it is what dulls under slow motion,
// in the lobby and after death, while every effect must stay clear and immediate. The button's pitch is reset
// on every press.
constexpr SoundTable::Entry kSounds[] = {
    {"Song", "music", 0.7f, 1.0f, true, false},
    {"Button", "click", 0.6f, 0.8f, false, true},
    {"Hit", "hit", 0.6f, 1.0f, false, true},
    {"slowmo", "slowmo", 0.35f, 1.0f, false, true},
    {"Jump", "launch", 0.8f, 1.0f, false, true},
    {"KillPlayer", "death", 0.7f, 1.0f, false, true},
    {"Explosion", "explosion", 1.0f, 1.0f, false, true},
    {"Combo1", "combo", 0.6f, 1.0f, false, true},
    {"Combo2", "combo", 0.6f, kStep2, false, true},
    {"Combo3", "combo", 0.6f, kStep3, false, true},
    {"Combo4", "combo", 0.6f, kStep4, false, true},
    {"Combo5", "combo", 0.6f, kStep5, false, true},
    {"ComboLost", "combo-lost", 0.32f, 1.0f, false, true},
    {"Cash", "cash", 0.9f, 1.0f, false, true},
    {"Coin", "coin", 0.7f, 1.0f, false, true},
    {"DirChange", "dir-change", 0.45f, 1.0f, false, true},
    // Money counting up on the run summary replays this many times a second: a shorter, higher coin.
    {"Coin2", "coin", 0.45f, 1.5f, false, true},
    {"LevelUp", "power-up", 0.9f, 1.0f, false, true},
    // The experience bar filling uses the same soft rising shimmer as a heal.
    {"Filling", "heal", 0.33f, 1.0f, false, true},
    // A missile's hit is a smaller, higher cousin of the explosion.
    {"Rocket", "explosion", 0.7f, 1.4f, false, true},
    {"Hiss", "hiss", 0.35f, 1.0f, false, true},
    {"BossSpawn", "boss-spawn", 0.9f, 1.0f, false, true},
    {"BossKill", "boss-kill", 1.0f, 1.0f, false, true},
    {"Speech", "speech", 0.33f, 1.0f, false, true},
    {"Buy", "buy", 0.7f, 1.0f, false, true},
    {"Error", "error", 0.32f, 1.0f, false, true},
};

// The enemy-hit sounds always pass through the listener's low-pass (the manager gives them no bypass), so
// hits during an auto-bounce sound as muffled as the music.
constexpr SoundTable::Entry kExplosions[] = {
    {"EnemyHit1", "bounce", 0.6f, 1.0f, false, false},
    {"EnemyHit2", "bounce-2", 0.6f, 1.0f, false, false},
    {"EnemyHit3", "bounce-3", 0.6f, 1.0f, false, false},
    {"EnemyHit4", "bounce-4", 0.6f, 1.0f, false, false},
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
        sound.clip = library.clip(entry.clip);
        if (sound.clip == nullptr) {
            platform::log("Sound " + sound.name + " has no clip " + std::string(entry.clip));
        }
        sound.volume = entry.volume;
        sound.pitch = entry.pitch;
        sound.loop = entry.loop;
        sound.bypass = entry.bypass;
        result.push_back(std::move(sound));
    }
    return result;
}

} // namespace Audio
