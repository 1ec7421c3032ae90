#include "platform/audio/ClipCache.h"
#include "platform/audio/ClipLibrary.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::AudioClip;
using platform::ClipPtr;
using testsupport::readRaw;
using testsupport::ScratchDir;

const std::vector<std::string> kNames = {"blip", "chord"};

std::vector<std::pair<std::string, ClipPtr>> twoClips() {
    return {{"blip", AudioClip::mono({0.0f, 0.25f, -0.5f, 0.0f})},
            {"chord", AudioClip::stereo({0.1f, -0.1f, 0.2f, -0.2f, 0.0f, 0.0f})}};
}

void writeRaw(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

TEST(ClipCache, AWrittenCacheReadsBackTheSameClipsUnderItsKeyOnly) {
    ScratchDir dir("clipcache");
    const auto file = dir.path() / "sounds.bin";
    ASSERT_TRUE(platform::writeClipCache(file, 42, twoClips()));
    const auto read = platform::readClipCache(file, 42, kNames);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0]->channels(), 1);
    EXPECT_EQ((*read)[0]->samples(), twoClips()[0].second->samples());
    EXPECT_EQ((*read)[1]->channels(), 2);
    EXPECT_EQ((*read)[1]->samples(), twoClips()[1].second->samples());
    // Another build's key, or another set of names, never takes these clips.
    EXPECT_FALSE(platform::readClipCache(file, 43, kNames).has_value());
    EXPECT_FALSE(platform::readClipCache(file, 42, std::vector<std::string>{"blip"}).has_value());
    EXPECT_FALSE(platform::readClipCache(file, 42, std::vector<std::string>{"chord", "blip"}).has_value());
    // Nothing but the cache is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ClipCache, ADamagedOrForeignFileIsNeverRead) {
    ScratchDir dir("clipcache");
    const auto file = dir.path() / "sounds.bin";
    ASSERT_TRUE(platform::writeClipCache(file, 42, twoClips()));
    const std::string good = readRaw(file);
    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
        {"empty", [](std::string) { return std::string(); }},
        {"cut short", [](std::string b) { return b.substr(0, b.size() - 9); }},
        {"checksum only", [](std::string b) { return b.substr(b.size() - 8); }},
        {"one more byte", [](std::string b) { return b + "x"; }},
        {"a sample changed",
         [](std::string b) {
             b[b.size() - 20] ^= 0x40;
             return b;
         }},
        {"another magic",
         [](std::string b) {
             b[7] = '9';
             return b;
         }},
        {"not a cache at all", [](std::string) { return std::string(200, 'A'); }},
    };
    for (const auto& [what, damage] : damages) {
        writeRaw(file, damage(good));
        EXPECT_FALSE(platform::readClipCache(file, 42, kNames).has_value()) << what;
    }
    std::filesystem::remove(file);
    EXPECT_FALSE(platform::readClipCache(file, 42, kNames).has_value()) << "missing";
    std::filesystem::create_directory(file);
    EXPECT_FALSE(platform::readClipCache(file, 42, kNames).has_value()) << "a directory";
}

TEST(ClipCache, TheLibraryUsesAGoodCacheAndReplacesAStaleOne) {
    ScratchDir dir("clipcache");
    const auto file = dir.path() / "sounds.bin";
    const platform::ClipLibrary synthesised;
    {
        // No cache yet: the clips are synthesised, then kept for the next start.
        const platform::ClipLibrary first(file, 7);
        ASSERT_EQ(first.all().size(), synthesised.all().size());
        for (std::size_t i = 0; i < first.all().size(); ++i) {
            EXPECT_EQ(first.all()[i].second->samples(), synthesised.all()[i].second->samples())
                << first.all()[i].first;
        }
    }
    std::vector<std::string> names;
    for (const auto& entry : synthesised.all()) {
        names.push_back(entry.first);
    }
    ASSERT_TRUE(platform::readClipCache(file, 7, names).has_value());

    // What the cache holds is what the library gives: here a quiet "click" planted under the key.
    std::vector<std::pair<std::string, ClipPtr>> planted = synthesised.all();
    for (auto& [name, clip] : planted) {
        if (name == "click") {
            clip = AudioClip::mono({0.0f, 0.125f, 0.0f});
        }
    }
    ASSERT_TRUE(platform::writeClipCache(file, 7, planted));
    {
        const platform::ClipLibrary cached(file, 7);
        ASSERT_NE(cached.clip("click"), nullptr);
        EXPECT_EQ(cached.clip("click")->frames(), 3);
    }
    // Another build synthesises afresh and writes the cache under its own key (once the clips are
    // handed over: the library's end waits for the write).
    {
        const platform::ClipLibrary rebuilt(file, 8);
        EXPECT_EQ(rebuilt.clip("click")->samples(), synthesised.clip("click")->samples());
    }
    EXPECT_TRUE(platform::readClipCache(file, 8, names).has_value());
    EXPECT_FALSE(platform::readClipCache(file, 7, names).has_value());
}

std::vector<std::string> namesOf(const platform::ClipLibrary& library) {
    std::vector<std::string> names;
    for (const auto& entry : library.all()) {
        names.push_back(entry.first);
    }
    return names;
}

TEST(ClipCache, AWindowGetsEveryClipAtOnceAndItsSamplesOnceMade) {
    ScratchDir dir("clipcache");
    const auto file = dir.path() / "sounds.bin";
    const platform::ClipLibrary synthesised;
    const auto sameSamples = [&synthesised](const platform::ClipLibrary& library) {
        for (std::size_t i = 0; i < synthesised.all().size(); ++i) {
            EXPECT_EQ(library.all()[i].second->samples(), synthesised.all()[i].second->samples())
                << synthesised.all()[i].first;
        }
    };
    {
        const auto built = std::chrono::steady_clock::now();
        platform::ClipLibrary early(file, 7, platform::ClipLibrary::Handout::AtOnce);
        // Every clip and every take is there before any sample is, so the game sets its sounds up at
        // once; the synthesis waits to be let go (the window's first frame), for a second at most.
        ASSERT_EQ(early.all().size(), synthesised.all().size());
        EXPECT_EQ(early.takes("hit").size(), synthesised.takes("hit").size());
        const bool musicReady = early.clip("music")->ready();
        // On a machine so busy that this thread slept past that second, the wait is over by rights.
        if (std::chrono::steady_clock::now() - built < std::chrono::seconds(1)) {
            EXPECT_FALSE(musicReady);
        }
        early.makeNow();
        early.waitUntilMade();
        sameSamples(early);
    }
    // Made, then kept for the next start, which reads the same clips from it.
    ASSERT_TRUE(platform::readClipCache(file, 7, namesOf(synthesised)).has_value());
    platform::ClipLibrary later(file, 7, platform::ClipLibrary::Handout::AtOnce);
    later.waitUntilMade();
    sameSamples(later);
}

TEST(ClipCache, ClipsMadeInTurnAreWholeOnceMakeNowReturnsAndAreNeverCached) {
    ScratchDir dir("clipcache");
    const auto file = dir.path() / "sounds.bin";
    const platform::ClipLibrary synthesised;
    using Library = platform::ClipLibrary;
    {
        Library early(file, 7, Library::Handout::AtOnce, Library::Maker::InTurn);
        ASSERT_EQ(early.all().size(), synthesised.all().size());
        EXPECT_FALSE(early.clip("music")->ready());
        early.makeNow();
        for (std::size_t i = 0; i < synthesised.all().size(); ++i) {
            const auto& clip = early.all()[i].second;
            ASSERT_TRUE(clip->ready()) << early.all()[i].first;
            EXPECT_EQ(clip->samples(), synthesised.all()[i].second->samples()) << early.all()[i].first;
        }
        const Library answering(file, 7, Library::Handout::WhenMade, Library::Maker::InTurn);
        EXPECT_EQ(answering.clip("hit/2")->samples(), synthesised.clip("hit/2")->samples());
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    // Gone before anyone asked: nothing made, and nothing left waiting on a clip.
    platform::ClipPtr music;
    {
        const Library gone(file, 7, Library::Handout::AtOnce, Library::Maker::InTurn);
        music = gone.clip("music");
    }
    EXPECT_TRUE(music->ready());
    EXPECT_TRUE(music->samples().empty());
}

TEST(ClipCache, ALibraryGoneBeforeItsSynthesisBeganLeavesNoCacheAndNothingWaiting) {
    ScratchDir dir("clipcache");
    const auto file = dir.path() / "sounds.bin";
    platform::ClipPtr music;
    {
        const platform::ClipLibrary early(file, 7, platform::ClipLibrary::Handout::AtOnce);
        music = early.clip("music");
    }
    // Quitting during the first moments costs the next start the synthesis, and nothing more: the
    // clips not made are silent, so whatever still holds one never waits on it.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_TRUE(music->ready());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 0);
}

TEST(ClipCache, ARunNobodyHearsGetsEveryClipSilentAndNeitherReadsNorWritesTheCache) {
    ScratchDir dir("clipcache");
    const auto file = dir.path() / "sounds.bin";
    const platform::ClipLibrary synthesised;
    {
        const platform::ClipLibrary unheard(file, 7, platform::ClipLibrary::Handout::Unheard);
        // The same sounds and takes, so that the game plays what it always plays; none has a sample.
        EXPECT_EQ(namesOf(unheard), namesOf(synthesised));
        EXPECT_EQ(unheard.takes("bounce-2").size(), synthesised.takes("bounce-2").size());
        for (const auto& [name, clip] : unheard.all()) {
            EXPECT_TRUE(clip->ready()) << name;
            EXPECT_EQ(clip->frames(), 0) << name;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    // A cache a window wrote is left as it is, and not read either.
    ASSERT_TRUE(platform::writeClipCache(file, 7, synthesised.all()));
    const auto written = std::filesystem::last_write_time(file);
    const platform::ClipLibrary unheard(file, 7, platform::ClipLibrary::Handout::Unheard);
    EXPECT_EQ(unheard.clip("music")->frames(), 0);
    EXPECT_EQ(std::filesystem::last_write_time(file), written);
}

TEST(ClipCache, AFolderThatTakesNoCacheStillGivesEveryClip) {
    ScratchDir dir("clipcache");
    const platform::ClipLibrary library(dir.path() / "missing" / "sounds.bin", 7);
    EXPECT_NE(library.clip("music"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
    // Without a key (the program's file unreadable) nothing is cached at all.
    const platform::ClipLibrary unkeyed(dir.path() / "sounds.bin", 0);
    EXPECT_NE(unkeyed.clip("music"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "sounds.bin"));
}

TEST(ClipCache, TheProgramsFingerprintIsStableAndNeverZero) {
    const std::uint64_t once = platform::programFingerprint();
    EXPECT_NE(once, 0u);
    EXPECT_EQ(platform::programFingerprint(), once);
}

} // namespace
