#pragma once
// The game's named sounds as data: for each name, the synthesised clip it plays and its volume, pitch, loop
// and filter bypass.

#include "audio/Sound.h"

#include <span>
#include <string_view>
#include <vector>

namespace platform {
class ClipLibrary;
}

namespace Audio {

/// The rows of the audio manager's `sounds` and `explosions` tables.
class SoundTable {
public:
    /// One row: a sound's name and the library clip it plays, with its settings.
    struct Entry {
        std::string_view name;
        std::string_view clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool bypass = false;
        /// How far each play's pitch may stray, as a fraction (see Sound::pitchSpread).
        float pitchSpread = 0.0f;
        /// Steps in semitones that keep the sound's notes in the music's key, one picked each play (see
        /// Sound::pitchSteps); empty: none.
        std::span<const float> steps = {};
        /// How big a moment it makes, and the share of its volume it keeps under a bigger one (see
        /// Sound::rank and Sound::under).
        int rank = 0;
        float under = 1.0f;
        /// The sound it ends when it starts (see Sound::ends).
        std::string_view ends = {};
    };

    /// Every sound the game plays by name, the music first.
    static std::span<const Entry> sounds();
    /// The enemy-hit sounds picked at random, four of them.
    static std::span<const Entry> explosions();
    /// Sound records for the rows with their clips (and every take of them) taken from the library; sources
    /// are not created yet. A row whose clip the library lacks gets no clip and a log line.
    static std::vector<Sound> build(std::span<const Entry> entries, const platform::ClipLibrary& library);
};

} // namespace Audio
