/*
 * Turns a recorded mix into loudness figures, a list of the big moments and a tally of how each
 * sound repeats. measureMix takes the whole-mix figures from LoudnessMeter and the stored limiter
 * gains, then hands the play log to two helpers. One groups plays that start close together into
 * moments and measures each on its own stretch of the mix; the other counts plays, takes and
 * pitches by name. Nothing is kept between calls, and the recording is only read.
 */
#include "audio/MixReport.h"

#include "audio/SoundTable.h"
#include "platform/audio/LoudnessMeter.h"
#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace Audio {
namespace {

using platform::RecordedMix;
using platform::RecordedPlay;

// Sounds started within this many frames of a moment's first one belong to it (a game frame is far less).
constexpr long long kTogetherFrames = platform::kAudioSampleRate * 3 / 100;
// How much of a moment is measured: one momentary window of broadcast metering.
constexpr long long kMomentFrames = platform::kAudioSampleRate * 4 / 10;

// What a sound makes of the moment it starts; the bigger moment wins when several start together.
std::optional<Moment> momentOf(const std::string& name) {
    if (name == "BossKill") {
        return Moment::BossKill;
    }
    if (name == "KillPlayer") {
        return Moment::Death;
    }
    if (name == "Explosion") {
        return Moment::Explosion;
    }
    if (name == "LevelUp") {
        return Moment::LevelUp;
    }
    // The enemy-hit names come from the sound table, so a row added there counts as a hit here
    // without a change.
    for (const SoundTable::Entry& entry : SoundTable::explosions()) {
        if (entry.name == name) {
            return Moment::Hit;
        }
    }
    return std::nullopt;
}

// The lowest limiter gain over the frames [first, first + frames), in dB.
double deepestPull(const RecordedMix& mix, long long first, long long frames) {
    const auto size = static_cast<long long>(mix.limiterGain.size());
    // Gains are stored one per kGainFrames frames, so frame positions are divided down to indices.
    // The clamp turns a start before the recording into 0, and the + 1 takes in the block where
    // the stretch ends.
    const long long from = std::clamp(first / RecordedMix::kGainFrames, 0LL, size);
    const long long to = std::clamp((first + frames) / RecordedMix::kGainFrames + 1, 0LL, size);
    float lowest = 1.0f;
    for (long long i = from; i < to; ++i) {
        lowest = std::min(lowest, mix.limiterGain[static_cast<std::size_t>(i)]);
    }
    // A gain of 0.5 gives about -6 dB. With no gains in the stretch, lowest stays 1 and the result
    // is 0 dB.
    return 20.0 * std::log10(static_cast<double>(lowest));
}

std::vector<HeardMoment> momentsOf(const RecordedMix& mix) {
    std::vector<HeardMoment> moments;
    const std::vector<RecordedPlay>& plays = mix.plays;
    for (std::size_t first = 0; first < plays.size();) {
        std::optional<Moment> kind;
        std::size_t next = first;
        // The window is counted from the group's first play, not the latest, so a steady run of
        // sounds cannot stretch one moment on and on. This relies on plays being in frame order.
        // The first play always passes the test, so next moves on by at least one.
        for (; next < plays.size() && plays[next].frame < plays[first].frame + kTogetherFrames; ++next) {
            const std::optional<Moment> own = momentOf(plays[next].name);
            // Bigger means later in the Moment enum, so reordering its values changes which sound
            // wins. A hit followed 10 ms later by an explosion gives one Explosion, placed at the
            // hit's frame.
            if (own && (!kind || *own > *kind)) {
                kind = own;
            }
        }
        if (kind) {
            const long long at = plays[first].frame;
            // The limiter starts to turn a peak down as far ahead of it as it looks.
            const long long lead = platform::PeakLimiter::kLatencyFrames;
            moments.push_back({*kind, at,
                               platform::LoudnessMeter::stretchLufs(mix.stereo, 2, at, kMomentFrames),
                               deepestPull(mix, at - lead, kMomentFrames + lead)});
        }
        first = next;
    }
    return moments;
}

std::vector<SoundPlays> soundsOf(const std::vector<RecordedPlay>& plays) {
    struct Heard {
        SoundPlays figures;
        std::set<int> takes;
        std::set<float> pitches;
        const RecordedPlay* last = nullptr;
    };
    std::map<std::string, Heard> byName;
    for (const RecordedPlay& play : plays) {
        Heard& heard = byName[play.name];
        heard.figures.name = play.name;
        ++heard.figures.plays;
        heard.takes.insert(play.take);
        heard.pitches.insert(play.pitch);
        // Pitches are compared exactly. One take played at 1.0, 1.0 and 1.2 gives three plays, one
        // take, two pitches and one repeat.
        if (heard.last != nullptr && heard.last->take == play.take && heard.last->pitch == play.pitch) {
            ++heard.figures.repeats;
        }
        heard.last = &play;
    }
    std::vector<SoundPlays> sounds;
    for (auto& [name, heard] : byName) {
        heard.figures.takes = static_cast<int>(heard.takes.size());
        heard.figures.pitches = static_cast<int>(heard.pitches.size());
        sounds.push_back(heard.figures);
    }
    // The map yields names in alphabetical order, and the stable sort keeps that order among
    // sounds with equal plays.
    std::stable_sort(sounds.begin(), sounds.end(),
                     [](const SoundPlays& a, const SoundPlays& b) { return a.plays > b.plays; });
    return sounds;
}

} // namespace

std::string_view momentName(Moment moment) {
    switch (moment) {
    case Moment::Hit:
        return "hit";
    case Moment::Death:
        return "death";
    case Moment::Explosion:
        return "explosion";
    case Moment::LevelUp:
        return "level-up";
    case Moment::BossKill:
        return "boss kill";
    }
    return "";
}

MixReport measureMix(const RecordedMix& mix) {
    MixReport report;
    using platform::LoudnessMeter;
    // Samples are interleaved left and right, so two make one frame.
    const auto frames = static_cast<long long>(mix.stereo.size() / 2);
    report.seconds = static_cast<double>(frames) / platform::kAudioSampleRate;
    const platform::ProgrammeLoudness whole = LoudnessMeter::programme(mix.stereo, 2);
    report.integratedLufs = whole.integratedLufs;
    report.rangeLu = whole.rangeLu;
    report.truePeakDb = LoudnessMeter::truePeakDb(mix.stereo, 2);
    // The threshold as a linear gain: 0.01 dB is about 0.99885, and only gains below it count.
    const auto acting = static_cast<float>(std::pow(10.0, -kLimiterActsDb / 20.0));
    const auto pulled = std::count_if(mix.limiterGain.begin(), mix.limiterGain.end(),
                                      [acting](float gain) { return gain < acting; });
    report.limitingShare = mix.limiterGain.empty()
                               ? 0.0
                               : static_cast<double>(pulled) / static_cast<double>(mix.limiterGain.size());
    report.deepestPullDb = deepestPull(mix, 0, frames);
    // Needs integratedLufs set above. A positive figure means the fold to mono is quieter.
    report.monoLossLu = report.integratedLufs -
                        LoudnessMeter::programme(LoudnessMeter::foldedToMono(mix.stereo), 2).integratedLufs;
    report.sideUnderMidDb = LoudnessMeter::sideUnderMidDb(mix.stereo);
    report.smallSpeakerLossLu =
        report.integratedLufs -
        LoudnessMeter::programme(LoudnessMeter::highPassed(mix.stereo, 2, 250.0), 2).integratedLufs;
    report.moments = momentsOf(mix);
    report.sounds = soundsOf(mix.plays);
    return report;
}

double medianLufs(const std::vector<HeardMoment>& moments, Moment kind) {
    std::vector<double> lufs;
    for (const HeardMoment& moment : moments) {
        if (moment.kind == kind) {
            lufs.push_back(moment.lufs);
        }
    }
    // Without this return, an empty list would reach the even branch and index half - 1 below
    // zero.
    if (lufs.empty()) {
        return -200.0;
    }
    std::sort(lufs.begin(), lufs.end());
    const std::size_t half = lufs.size() / 2;
    // Loudnesses of -20, -16 and -14 give -16; adding -10 makes the count even and gives -15, the
    // mean of the middle two.
    return lufs.size() % 2 == 1 ? lufs[half] : 0.5 * (lufs[half - 1] + lufs[half]);
}

} // namespace Audio
