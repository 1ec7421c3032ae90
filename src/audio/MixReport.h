#pragma once
// How a stretch of play sounded, measured from its recorded mix: its loudness as a whole, the limiter's
// work, the big moments against the hits, how it folds down to one speaker, and how each sound repeats.

#include "platform/audio/MixRecorder.h"

#include <string>
#include <string_view>
#include <vector>

namespace Audio {

/// The moments of play heard on their own: one sound and everything that starts with it.
enum class Moment { Hit, Death, Explosion, LevelUp, BossKill };

/// The name a moment is reported by ("hit", "death", ...).
std::string_view momentName(Moment moment);

/// One moment as it came out of the mix.
struct HeardMoment {
    Moment kind = Moment::Hit;
    /// Where it starts in the mix.
    long long frame = 0;
    /// The loudness of its first 400 ms in the mix (the music and whatever else sounds meanwhile
    /// included), LUFS.
    double lufs = -200.0;
    /// The deepest the limiter pulls the mix meanwhile, in dB (0 when it leaves it alone).
    double limiterDb = 0.0;
};

/// How one sound was played over the stretch.
struct SoundPlays {
    std::string name;
    int plays = 0;
    /// Different takes heard, and different pitches.
    int takes = 0;
    int pitches = 0;
    /// Plays that came out exactly as the sound's play before (the same take at the same pitch).
    int repeats = 0;
};

/// The figures of a recorded stretch of play.
struct MixReport {
    double seconds = 0.0;
    double integratedLufs = -200.0;
    double rangeLu = 0.0;
    double truePeakDb = -200.0;
    /// The share of the stretch over which the limiter pulls at all (more than 0.01 dB).
    double limitingShare = 0.0;
    /// The deepest pull of the limiter, in dB (0 or less).
    double deepestPullDb = 0.0;
    /// The integrated loudness lost when both speakers play the sum of the channels.
    double monoLossLu = 0.0;
    /// The power of the channels' difference under that of their sum, dB: how wide the mix is.
    double sideUnderMidDb = -200.0;
    /// The integrated loudness lost through a 250 Hz high-pass (a laptop's or a phone's speaker).
    double smallSpeakerLossLu = 0.0;
    /// In the order they happened.
    std::vector<HeardMoment> moments;
    /// The sounds most played first.
    std::vector<SoundPlays> sounds;
};

/// The limiter pulls more than this many dB before it counts as acting.
inline constexpr double kLimiterActsDb = 0.01;

/// Measures a recorded stretch of play.
MixReport measureMix(const platform::RecordedMix& mix);

/// The median loudness of the moments of one kind; -200 when there were none.
double medianLufs(const std::vector<HeardMoment>& moments, Moment kind);

} // namespace Audio
