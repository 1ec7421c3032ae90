// The balance of the clip library as the player hears it: every named sound played alone through the mixer
// at its table volume and pitch (every take, at each of its pitch steps and at both ends of its per-play
// pitch spread), measured as the loudness report measures it.

#include "audio/SoundTable.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/LoudnessMeter.h"
#include "platform/audio/SoloRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using platform::LoudnessMeter;

// The sounds the game means to stand out: a little louder than the rest is allowed.
const std::set<std::string> kStandOut = {"Explosion", "BossKill", "KillPlayer"};

// How a sound begins: a snap (knocks, clicks, blasts), a shaped tone, or a slow swell.
enum class Onset { Snap, Tone, Swell };

const std::map<std::string, Onset> kOnsets = {
    {"Button", Onset::Snap},     {"Hit", Onset::Snap},        {"Explosion", Onset::Snap},
    {"Rocket", Onset::Snap},     {"BossKill", Onset::Snap},   {"EnemyHit1", Onset::Snap},
    {"EnemyHit2", Onset::Snap},  {"EnemyHit3", Onset::Snap},  {"EnemyHit4", Onset::Snap},
    {"KillPlayer", Onset::Tone}, {"Combo1", Onset::Tone},     {"Combo2", Onset::Tone},
    {"Combo3", Onset::Tone},     {"Combo4", Onset::Tone},     {"Combo5", Onset::Tone},
    {"ComboLost", Onset::Tone},  {"Cash", Onset::Tone},       {"Coin", Onset::Tone},
    {"DirChange", Onset::Tone},  {"Coin2", Onset::Tone},      {"LevelUp", Onset::Tone},
    {"Filling", Onset::Tone},    {"Speech", Onset::Tone},     {"Buy", Onset::Tone},
    {"Error", Onset::Tone},      {"slowmo", Onset::Swell},    {"Jump", Onset::Swell},
    {"Hiss", Onset::Swell},      {"BossSpawn", Onset::Swell},
};

const std::set<std::string> kHits = {"Hit", "EnemyHit1", "EnemyHit2", "EnemyHit3", "EnemyHit4"};

// One way a sound can come out: a take at a pitch.
struct Heard {
    std::string name;
    int take = 0;
    float pitch = 1.0f;
    std::vector<float> stereo;
};

class ClipBalance : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        library = std::make_unique<platform::ClipLibrary>();
        for (auto rows : {Audio::SoundTable::sounds(), Audio::SoundTable::explosions()}) {
            for (Audio::Sound& sound : Audio::SoundTable::build(rows, *library)) {
                if (sound.loop) {
                    // The loop at its table volume; the mixer passes it through unchanged with the filter
                    // open, and playing 32 s through it would only slow the sanitizer build down.
                    music = sound.clip->samples();
                    for (float& sample : music) {
                        sample *= sound.volume;
                    }
                    continue;
                }
                effects.push_back(std::move(sound));
            }
        }
    }
    static void TearDownTestSuite() {
        effects.clear();
        library.reset();
    }

    // Every take of the sound at each of its steps, at its table pitch and at both ends of its spread.
    static std::vector<Heard> everyWay(const Audio::Sound& sound) {
        std::vector<Heard> ways;
        const std::vector<float> steps =
            sound.pitchSteps.empty() ? std::vector<float>{1.0f} : sound.pitchSteps;
        for (std::size_t take = 0; take < sound.takes.size(); ++take) {
            for (const float step : steps) {
                for (const float stray : {-sound.pitchSpread, 0.0f, sound.pitchSpread}) {
                    const float pitch = sound.pitch * step * (1.0f + stray);
                    ways.push_back({sound.name, static_cast<int>(take), pitch,
                                    platform::renderSolo({.clip = sound.takes[take],
                                                          .volume = sound.volume,
                                                          .pitch = pitch,
                                                          .bypassListenerEffects = sound.bypass})});
                    if (sound.pitchSpread == 0.0f) {
                        break;
                    }
                }
            }
        }
        return ways;
    }

    static inline std::unique_ptr<platform::ClipLibrary> library;
    static inline std::vector<Audio::Sound> effects;
    static inline std::vector<float> music;
};

TEST_F(ClipBalance, EveryEffectIsWithinThreeUnitsOfTheMedianAndTheBigMomentsAtMostFourAbove) {
    ASSERT_GE(effects.size(), 29u);
    std::vector<double> plain;
    for (const Audio::Sound& sound : effects) {
        plain.push_back(
            LoudnessMeter::loudestWindowLufs(platform::renderSolo({.clip = sound.clip,
                                                                   .volume = sound.volume,
                                                                   .pitch = sound.pitch,
                                                                   .bypassListenerEffects = sound.bypass}),
                                             2));
    }
    std::nth_element(plain.begin(), plain.begin() + static_cast<long>(plain.size() / 2), plain.end());
    const double median = plain[plain.size() / 2];
    // A menu button's own click plays its clip at full volume and pitch.
    const double menuClick = LoudnessMeter::loudestWindowLufs(
        platform::renderSolo({.clip = library->clip("menu-click"), .bypassListenerEffects = true}), 2);
    EXPECT_GE(menuClick, median - 3.0);
    EXPECT_LE(menuClick, median + 3.0);
    for (const Audio::Sound& sound : effects) {
        const bool standOut = kStandOut.contains(sound.name);
        for (const Heard& way : everyWay(sound)) {
            const double lufs = LoudnessMeter::loudestWindowLufs(way.stereo, 2);
            const std::string what = way.name + " take " + std::to_string(way.take + 1) + " at pitch " +
                                     std::to_string(way.pitch) + ": " + std::to_string(lufs) +
                                     " LUFS, median " + std::to_string(median);
            EXPECT_GE(lufs, median - 3.0) << what;
            EXPECT_LE(lufs, median + (standOut ? 4.0 : 3.0)) << what;
        }
    }
}

TEST_F(ClipBalance, TailsDieAwayAndEachSoundStartsAsItsKindShould) {
    for (const Audio::Sound& sound : effects) {
        ASSERT_TRUE(kOnsets.contains(sound.name)) << sound.name << " has no onset kind";
        for (const Heard& way : everyWay(sound)) {
            const std::string what =
                way.name + " take " + std::to_string(way.take + 1) + " at pitch " + std::to_string(way.pitch);
            // The last 10 ms against the peak: the sound has died away rather than been cut.
            const auto tail = std::min<std::size_t>(way.stereo.size(), 2 * 480);
            const std::vector<float> end(way.stereo.end() - static_cast<long>(tail), way.stereo.end());
            EXPECT_LE(LoudnessMeter::samplePeakDb(end) - LoudnessMeter::samplePeakDb(way.stereo), -50.0)
                << what;
            const double riseMs = 1000.0 * LoudnessMeter::riseSeconds(way.stereo, 2);
            switch (kOnsets.at(sound.name)) {
            case Onset::Snap:
                EXPECT_LE(riseMs, 1.2) << what;
                break;
            case Onset::Tone:
                // A 3-5 ms attack reaches half its level after 1.5-2.5 ms; saturation and overtones shift it.
                EXPECT_GE(riseMs, 1.4) << what;
                EXPECT_LE(riseMs, 5.0) << what;
                break;
            case Onset::Swell:
                EXPECT_GE(riseMs, 5.0) << what;
                break;
            }
        }
    }
}

TEST_F(ClipBalance, HitsOpenWithABrightKnockThatStandsOverTheMusic) {
    // The music's own 1-4 kHz band, on average, at its start-up volume.
    const double musicKnock = LoudnessMeter::bandLevelDb(music, 2, 1000.0, 4000.0);
    int hits = 0;
    for (const Audio::Sound& sound : effects) {
        if (!kHits.contains(sound.name)) {
            continue;
        }
        ++hits;
        for (const Heard& way : everyWay(sound)) {
            const std::string what =
                way.name + " take " + std::to_string(way.take + 1) + " at pitch " + std::to_string(way.pitch);
            // The first 30 ms: the knock carries a good share of the hit, not just its low thump, and it
            // stands well over what the music holds in that band.
            const std::vector<float> opening(
                way.stereo.begin(), way.stereo.begin() + std::min<long>(2 * 1440, way.stereo.size()));
            const double knock = LoudnessMeter::bandLevelDb(opening, 2, 1000.0, 4000.0);
            const double thump = LoudnessMeter::bandLevelDb(opening, 2, 60.0, 250.0);
            EXPECT_GE(knock, thump - 12.0) << what;
            EXPECT_GE(knock, musicKnock + 15.0) << what;
        }
    }
    EXPECT_EQ(hits, 5);
}

TEST_F(ClipBalance, EverySoundKeepsItsLoudnessOnASmallSpeakerAndNothingBuzzesAboveTwelveKilohertz) {
    // A laptop's or a phone's speaker: a 250 Hz high-pass. It may take at most 3 units off an effect's
    // loudest 400 ms, 2 off the music's integrated loudness; the top octave stays 30 dB under the main band.
    for (const Audio::Sound& sound : effects) {
        for (const Heard& way : everyWay(sound)) {
            const std::string what =
                way.name + " take " + std::to_string(way.take + 1) + " at pitch " + std::to_string(way.pitch);
            const double lost =
                LoudnessMeter::loudestWindowLufs(way.stereo, 2) -
                LoudnessMeter::loudestWindowLufs(LoudnessMeter::highPassed(way.stereo, 2, 250.0), 2);
            EXPECT_LE(lost, 3.0) << what;
            EXPECT_LE(LoudnessMeter::topOctaveUnderPeakDb(way.stereo, 2), -30.0) << what;
        }
    }
    const double musicLost =
        LoudnessMeter::programme(music, 2).integratedLufs -
        LoudnessMeter::programme(LoudnessMeter::highPassed(music, 2, 250.0), 2).integratedLufs;
    EXPECT_LE(musicLost, 2.0);
    EXPECT_LE(LoudnessMeter::topOctaveUnderPeakDb(music, 2), -30.0);
}

TEST_F(ClipBalance, TheMusicIsWideButFoldsToOneSpeaker) {
    // Its pad, arpeggio and hats spread out; the bass and the kick hold the middle.
    const double side = LoudnessMeter::sideUnderMidDb(music);
    EXPECT_GT(side, -16.0);
    EXPECT_LT(side, -6.0);
    const double mono = LoudnessMeter::programme(LoudnessMeter::foldedToMono(music), 2).integratedLufs;
    EXPECT_LE(LoudnessMeter::programme(music, 2).integratedLufs - mono, 1.0);
}

TEST_F(ClipBalance, NoiseStaysUnderTenKilohertzAndTheMusicsTopBandIsQuiet) {
    // The clips with noise layers: little of their energy lies above 10 kHz, almost none above 16 kHz.
    for (const char* name : {"hiss", "cash", "launch", "explosion", "rocket", "bounce", "hit", "click"}) {
        const platform::ClipPtr clip = library->clip(name);
        ASSERT_NE(clip, nullptr) << name;
        const double all = LoudnessMeter::bandLevelDb(clip->samples(), 1, 0.0, 24000.0);
        EXPECT_LE(LoudnessMeter::bandLevelDb(clip->samples(), 1, 10000.0, 24000.0), all - 7.0) << name;
        EXPECT_LE(LoudnessMeter::bandLevelDb(clip->samples(), 1, 16000.0, 24000.0), all - 20.0) << name;
    }
    const double top = LoudnessMeter::bandLevelDb(music, 2, 16000.0, 24000.0);
    const double presence = LoudnessMeter::bandLevelDb(music, 2, 4000.0, 8000.0);
    EXPECT_LE(top, presence - 20.0) << "above 16 kHz " << top << " dB, 4-8 kHz " << presence << " dB";
}

} // namespace
