#include "PlayedNames.h"

#include "audio/SoundTable.h"

#include "platform/audio/ClipLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

TEST(SoundTable, EveryPlayedNameResolvesToAClip) {
    const platform::ClipLibrary library;
    const std::vector<Audio::Sound> sounds = Audio::SoundTable::build(Audio::SoundTable::sounds(), library);
    for (const char* name : kPlayedNames) {
        const auto found = std::find_if(sounds.begin(), sounds.end(),
                                        [name](const Audio::Sound& s) { return s.name == name; });
        // ASSERT leaves the test at once, which keeps the lines below from reading through end()
        // or a null clip. Names after the first missing one go unchecked in that run.
        ASSERT_NE(found, sounds.end()) << name;
        ASSERT_NE(found->clip, nullptr) << name;
        EXPECT_GT(found->clip->frames(), 0) << name;
        EXPECT_GT(found->volume, 0.0f) << name;
        EXPECT_GT(found->pitch, 0.0f) << name;
    }
    const std::vector<Audio::Sound> explosions =
        Audio::SoundTable::build(Audio::SoundTable::explosions(), library);
    ASSERT_GE(explosions.size(), 4u);
    for (const Audio::Sound& sound : explosions) {
        EXPECT_NE(sound.clip, nullptr) << sound.name;
    }
}

TEST(SoundTable, NamesAreUniqueAndOnlyTheMusicLoopsUnderTheFilter) {
    std::set<std::string_view> seen;
    for (const Audio::SoundTable::Entry& entry : Audio::SoundTable::sounds()) {
        // A second row of the same name could never be played: the manager uses the first.
        EXPECT_TRUE(seen.insert(entry.name).second) << entry.name;
        const bool music = entry.name == "Song";
        EXPECT_EQ(entry.loop, music) << entry.name;
        // The music dulls under slow motion; effects must stay clear.
        EXPECT_EQ(entry.bypass, !music) << entry.name;
    }
}

TEST(SoundTable, StepsStayInTheKeyAndMomentsAreLedByTheirBiggestSounds) {
    std::set<std::string_view> names;
    for (auto rows : {Audio::SoundTable::sounds(), Audio::SoundTable::explosions()}) {
        for (const Audio::SoundTable::Entry& entry : rows) {
            names.insert(entry.name);
        }
    }
    for (auto rows : {Audio::SoundTable::sounds(), Audio::SoundTable::explosions()}) {
        for (const Audio::SoundTable::Entry& entry : rows) {
            // Whole semitones, the sound's own pitch among them, none twice, never more than a fifth away:
            // a step is another chord of the key, not another sound.
            if (!entry.steps.empty()) {
                EXPECT_GE(entry.steps.size(), 3u) << entry.name;
                EXPECT_NE(std::find(entry.steps.begin(), entry.steps.end(), 0.0f), entry.steps.end())
                    << entry.name;
                EXPECT_EQ(std::set<float>(entry.steps.begin(), entry.steps.end()).size(), entry.steps.size())
                    << entry.name;
                for (const float step : entry.steps) {
                    EXPECT_EQ(step, std::round(step)) << entry.name;
                    EXPECT_LE(std::abs(step), 7.0f) << entry.name;
                }
                // A stepped sound is tuned: it does not stray as well.
                EXPECT_EQ(entry.pitchSpread, 0.0f) << entry.name;
            }
            EXPECT_GT(entry.under, 0.0f) << entry.name;
            EXPECT_LE(entry.under, 1.0f) << entry.name;
            EXPECT_TRUE(entry.ends.empty() || (names.contains(entry.ends) && entry.ends != entry.name))
                << entry.name << " ends " << entry.ends;
        }
    }
    // The big moments lead the hits, and the hits everything that comes with them.
    const auto rankOf = [](std::string_view name) {
        for (auto rows : {Audio::SoundTable::sounds(), Audio::SoundTable::explosions()}) {
            for (const Audio::SoundTable::Entry& entry : rows) {
                if (entry.name == name) {
                    return entry.rank;
                }
            }
        }
        return -1;
    };
    for (const char* big : {"Explosion", "KillPlayer", "BossKill"}) {
        for (const char* hit : {"Hit", "EnemyHit1", "EnemyHit4"}) {
            EXPECT_GT(rankOf(big), rankOf(hit)) << big << " over " << hit;
            for (const char* small : {"Combo2", "Cash", "Jump"}) {
                EXPECT_GT(rankOf(hit), rankOf(small)) << hit << " over " << small;
            }
        }
    }
}

TEST(SoundTable, EveryPitchedVariantIsSynthesisedAtItsOwnPitchAndTheHitsHaveTakes) {
    const platform::ClipLibrary library;
    std::set<std::string_view> clips;
    // One set spans both tables, so an explosion may not share a clip with a named sound either.
    for (auto rows : {Audio::SoundTable::sounds(), Audio::SoundTable::explosions()}) {
        for (const Audio::SoundTable::Entry& entry : rows) {
            // No row replays another's clip faster or slower: resampling drags every partial, and its
            // timing, along with the pitch.
            EXPECT_TRUE(clips.insert(entry.clip).second) << entry.name << " shares " << entry.clip;
            // The click's pitch is set on every press, around 0.8.
            EXPECT_EQ(entry.pitch, entry.name == "Button" ? 0.8f : 1.0f) << entry.name;
            // The spread is either off or 3 to 5 percent: 0.04 passes, 0.02 and 0.06 fail.
            EXPECT_TRUE(entry.pitchSpread == 0.0f ||
                        (entry.pitchSpread >= 0.03f && entry.pitchSpread <= 0.05f))
                << entry.name;
        }
    }
    std::vector<Audio::Sound> hits = Audio::SoundTable::build(Audio::SoundTable::explosions(), library);
    std::vector<Audio::Sound> named = Audio::SoundTable::build(Audio::SoundTable::sounds(), library);
    // Index 2 is where the table holds Hit; the assertion after this catches a reordered table
    // before the wrong sound is tested.
    hits.push_back(std::move(named[2]));
    ASSERT_EQ(hits.back().name, "Hit");
    for (const Audio::Sound& sound : hits) {
        ASSERT_GE(sound.takes.size(), 3u) << sound.name;
        EXPECT_GT(sound.pitchSpread, 0.0f) << sound.name;
        // Starts at 1 because the first take is the yardstick; later takes are not compared with
        // each other.
        for (std::size_t i = 1; i < sound.takes.size(); ++i) {
            EXPECT_NE(sound.takes[i]->samples(), sound.takes[0]->samples())
                << sound.name << " take " << i + 1;
        }
    }
}

} // namespace
