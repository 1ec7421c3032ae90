// The mix as a player hears it: the bot plays seeded stretches of the whole game, headless, while a recorder
// keeps everything the game's mixer puts out, and the recording is measured as the loudness report measures
// it: the loudness of the whole, the limiter's work on the hits, the big moments against the hits, how it
// folds to one speaker, and whether any sound comes twice alike.

#include "GameFixture.h"

#include "audio/AudioManager.h"
#include "audio/MixReport.h"
#include "audio/SoundTable.h"
#include "game/AutoPlayer.h"
#include "save/SaveManager.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/MixRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using Audio::HeardMoment;
using Audio::MixReport;
using Audio::Moment;

constexpr float kFrame = 1.0f / 120.0f;

// A stretch of seeded play: the world, how long, and the blasts bought in the save it starts from.
struct Stretch {
    const char* name;
    std::uint64_t seed;
    double seconds;
    std::filesystem::path world;
    int explosionLevel = 0;
};

std::filesystem::path arenaWorld() {
    return testsupport::testDataDir() / "arena_mouth.txt";
}

// Plays the stretch with the bot and measures what came out of the mixer.
MixReport playAndMeasure(const Stretch& stretch) {
    testsupport::GameFixture game(stretch.seed, stretch.world);
    platform::MixRecorder recorder(game.mixer);
    game.engine->services().provide(&recorder);
    // Read at the start of every run.
    testsupport::save().explosionUpgrade = stretch.explosionLevel;
    SaveManager::Instance->Save();
    Game::AutoPlayer bot(*game.engine, stretch.seed ^ 0x5EEDB07ull);
    game.engine->setInputSource(&bot);
    const auto frames = static_cast<int>(stretch.seconds / kFrame);
    for (int i = 0; i < frames; ++i) {
        recorder.advance(kFrame);
        game.runFrames(1, kFrame);
    }
    MixReport report = Audio::measureMix(recorder.mix());
    game.engine->setInputSource(&game.input);
    return report;
}

class MixAsPlayed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const Stretch stretches[] = {
            {"new save", 7, 150.0, {}},
            {"blasts bought", 7, 150.0, {}, 5},
            {"boss fight", 19, 40.0, arenaWorld()},
        };
        for (const Stretch& stretch : stretches) {
            reports.emplace(stretch.name, playAndMeasure(stretch));
        }
    }
    static void TearDownTestSuite() { reports.clear(); }

    static std::vector<HeardMoment> allMoments() {
        std::vector<HeardMoment> all;
        for (const auto& [name, report] : reports) {
            all.insert(all.end(), report.moments.begin(), report.moments.end());
        }
        return all;
    }

    static inline std::map<std::string, MixReport> reports;
};

TEST_F(MixAsPlayed, EachStretchSitsAtItsLoudnessUnderTheCeilingAndFoldsToMono) {
    for (const auto& [name, report] : reports) {
        EXPECT_NEAR(report.integratedLufs, -15.0, 1.0) << name;
        EXPECT_LE(report.truePeakDb, -1.0) << name;
        EXPECT_LE(report.monoLossLu, 1.0) << name;
        // Wide enough to hear sides (the music's pad, arpeggio and hats), far from two unrelated channels.
        EXPECT_GT(report.sideUnderMidDb, -20.0) << name;
        EXPECT_LT(report.sideUnderMidDb, -6.0) << name;
        EXPECT_LE(report.smallSpeakerLossLu, 2.0) << name;
    }
}

TEST_F(MixAsPlayed, TheLimiterLeavesTheHitsAloneAndNeverPullsHard) {
    for (const auto& [name, report] : reports) {
        int hits = 0;
        int limited = 0;
        for (const HeardMoment& moment : report.moments) {
            if (moment.kind == Moment::Hit) {
                ++hits;
                limited += moment.limiterDb < -Audio::kLimiterActsDb ? 1 : 0;
            }
        }
        ASSERT_GE(hits, 15) << name;
        EXPECT_LT(limited, 0.05 * hits) << name << ": " << limited << " of " << hits << " hits limited";
        EXPECT_GE(report.deepestPullDb, -2.0) << name;
    }
}

TEST_F(MixAsPlayed, HitsSitAtLeastTwoUnitsUnderDeathsBlastsAndABeatenBoss) {
    const std::vector<HeardMoment> moments = allMoments();
    const double hit = Audio::medianLufs(moments, Moment::Hit);
    for (const Moment big : {Moment::Death, Moment::Explosion, Moment::BossKill}) {
        const double lufs = Audio::medianLufs(moments, big);
        ASSERT_GT(lufs, -200.0) << Audio::momentName(big) << " never happened";
        EXPECT_GE(lufs - hit, 2.0) << Audio::momentName(big) << " " << lufs << " LUFS, hits " << hit;
    }
}

TEST_F(MixAsPlayed, NoSoundComesTwiceAlikeAndTheMostPlayedHaveThreeWaysToSound) {
    const platform::ClipLibrary library;
    std::map<std::string, Audio::Sound> table;
    for (auto rows : {Audio::SoundTable::sounds(), Audio::SoundTable::explosions()}) {
        for (Audio::Sound& sound : Audio::SoundTable::build(rows, library)) {
            table.emplace(sound.name, std::move(sound));
        }
    }
    for (const auto& [name, report] : reports) {
        ASSERT_GE(report.sounds.size(), 5u) << name;
        for (std::size_t i = 0; i < report.sounds.size(); ++i) {
            const Audio::SoundPlays& sound = report.sounds[i];
            EXPECT_EQ(sound.repeats, 0) << name << ": " << sound.name << " came " << sound.repeats
                                        << " times exactly as the play before";
            if (i < 5) {
                const Audio::Sound& row = table.at(sound.name);
                EXPECT_TRUE(row.takes.size() >= 3 || row.pitchSteps.size() >= 3)
                    << name << ": " << sound.name << " played " << sound.plays << " times";
                EXPECT_GE(std::max(sound.takes, sound.pitches), 3) << name << ": " << sound.name;
            }
        }
    }
}

} // namespace
