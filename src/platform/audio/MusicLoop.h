#pragma once
// The game's music: a calm sixteen-bar tune (pad chords, bass, arpeggio, a melody in the second half and
// soft drums) composed by code into one stereo clip that loops without a seam.

#include "platform/audio/AudioClip.h"

#include <atomic>

namespace platform {

/// Composes the music loop.
class MusicLoop {
public:
    /// Beats per minute of the tune.
    static constexpr int kTempo = 120;
    /// Bars of four beats in one pass of the loop (32 seconds at the tempo).
    static constexpr int kBars = 16;
    /// The loop's integrated loudness at full volume, LUFS: under the effects at the start-up volume of
    /// 0.7 (3 units less), and still with room for them at 1.15.
    static constexpr double kLoopLufs = -14.0;

    /// The loop as a stereo clip; every note's tail that runs past the end is folded back onto the start.
    /// Null when `stop` turns true before it is done (the notes are rendered side by side, and each
    /// looks at it before it starts).
    static ClipPtr compose(const std::atomic<bool>* stop = nullptr);
};

} // namespace platform
