/*
 * Prints loudness tables for recorded stretches of play. For each folder in turn, printSessions
 * reads the mix, has it measured and prints its figures, while gathering the moments of every
 * stretch into one list. That list goes through the same table printer at the end, so the
 * per-stretch and combined tables share one layout.
 */
#include "SessionReport.h"

#include "audio/MixReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace {

using Audio::HeardMoment;
using Audio::Moment;

// Sets both which kinds get a row and the order of the rows; a kind missing here is skipped
// without notice.
constexpr Moment kMoments[] = {Moment::Hit, Moment::Death, Moment::Explosion, Moment::LevelUp,
                               Moment::BossKill};

// A line per kind of moment: how many, how loud (median and loudest), how often and how deep the limiter
// pulled.
void printMoments(const std::vector<HeardMoment>& moments) {
    std::printf("| moment    | count | median LUFS | loudest LUFS | limited | deepest pull dB |\n");
    std::printf("|-----------|-------|-------------|--------------|---------|-----------------|\n");
    for (const Moment kind : kMoments) {
        int count = 0;
        int limited = 0;
        // A floor for std::max to climb from, while the deepest pull starts at 0 because pulls are
        // negative and std::min keeps the lowest.
        double loudest = -200.0;
        double deepest = 0.0;
        for (const HeardMoment& moment : moments) {
            if (moment.kind != kind) {
                continue;
            }
            ++count;
            limited += moment.limiterDb < -Audio::kLimiterActsDb ? 1 : 0;
            loudest = std::max(loudest, moment.lufs);
            deepest = std::min(deepest, moment.limiterDb);
        }
        // A kind that never occurred keeps its row with blank figures, which also keeps the share
        // below from dividing by zero.
        if (count == 0) {
            std::printf("| %-9s | %5d |             |              |         |                 |\n",
                        std::string(Audio::momentName(kind)).c_str(), 0);
            continue;
        }
        // The 100.0 comes first so the division is done in doubles: 3 limited out of 12 gives
        // 25.0, not 0.
        std::printf("| %-9s | %5d | %11.1f | %12.1f | %5.1f %% | %15.1f |\n",
                    std::string(Audio::momentName(kind)).c_str(), count, Audio::medianLufs(moments, kind),
                    loudest, 100.0 * limited / count, deepest);
    }
}

void printReport(const std::string& label, const Audio::MixReport& report) {
    std::printf("\n%s, %.0f s:\n", label.c_str(), report.seconds);
    std::printf("integrated %.1f LUFS, loudness range %.1f LU, true peak %.1f dBTP\n", report.integratedLufs,
                report.rangeLu, report.truePeakDb);
    std::printf("limiter acting over %.1f %% of the time, deepest pull %.1f dB\n",
                100.0 * report.limitingShare, report.deepestPullDb);
    std::printf("folded to mono it loses %.2f LU (side %.1f dB under the centre); through a 250 Hz high-pass "
                "%.1f LU\n",
                report.monoLossLu, report.sideUnderMidDb, report.smallSpeakerLossLu);
    std::printf("most played:");
    // At most eight sounds, in the order the report holds them; nothing is sorted here.
    const std::size_t shown = std::min<std::size_t>(report.sounds.size(), 8);
    for (std::size_t i = 0; i < shown; ++i) {
        const Audio::SoundPlays& sound = report.sounds[i];
        std::printf("%s %s %d (%d takes, %d pitches, %d repeats)", i == 0 ? "" : ",", sound.name.c_str(),
                    sound.plays, sound.takes, sound.pitches, sound.repeats);
    }
    std::printf("\n");
    printMoments(report.moments);
}

} // namespace

bool printSessions(const std::vector<std::string>& folders) {
    std::vector<HeardMoment> all;
    for (const std::string& folder : folders) {
        const std::optional<platform::RecordedMix> mix = platform::readRecordedMix(folder);
        if (!mix) {
            std::fprintf(stderr, "no recorded mix in %s\n", folder.c_str());
            // Stops at the first unreadable folder: earlier stretches are already printed, later
            // ones are not read, and the combined table is left out.
            return false;
        }
        const Audio::MixReport report = Audio::measureMix(*mix);
        printReport(std::filesystem::path(folder).filename().string(), report);
        // Keeps the single moments, not each stretch's figures, since a combined median can't be
        // worked out from separate medians.
        all.insert(all.end(), report.moments.begin(), report.moments.end());
    }
    std::printf("\nevery stretch together:\n");
    printMoments(all);
    return true;
}
