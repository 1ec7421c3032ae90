// The audio manager over a real mixer (nothing listens): sources built from the sound table, the music,
// the mute switch, unknown names and the glide of the music's low-pass.

#include "PlayedNames.h"

#include "audio/AudioManager.h"

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

using Audio::AudioManager;
using Audio::Sound;

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { library = std::make_unique<platform::ClipLibrary>(); }
    static void TearDownTestSuite() { library.reset(); }

    void SetUp() override {
        platform::setLogToStderr(false);
        engine.services().provide(&mixer);
        engine.services().provide(library.get());
    }
    // Destroying every object runs the destroy hooks, as the engine's own teardown would; doing it
    // here, while the test can still look, shows that the class-wide instance is cleared with them.
    void TearDown() override {
        engine.scene().forEachObject([this](platform::GameObject& o) { engine.scene().destroy(o); });
        engine.runFrame(0.0f);
        EXPECT_EQ(AudioManager::Instance, nullptr);
        platform::setLogToStderr(true);
    }

    // The manager on its own object, created (sources built, music started); sounds may be preset.
    AudioManager& create(std::vector<Sound> preset = {}) {
        platform::GameObject& object = engine.scene().createObject("Audio");
        AudioManager& manager = object.addComponent<AudioManager>();
        manager.sounds = std::move(preset);
        engine.scene().awaken(object);
        return manager;
    }

    static Sound& named(AudioManager& manager, const std::string& name) {
        const auto found = std::find_if(manager.sounds.begin(), manager.sounds.end(),
                                        [&name](const Sound& s) { return s.name == name; });
        EXPECT_NE(found, manager.sounds.end()) << name;
        return *found;
    }

    static int explosionsPlaying(const AudioManager& manager) {
        return static_cast<int>(std::count_if(manager.explosions.begin(), manager.explosions.end(),
                                              [](const Sound& s) { return s.source.isPlaying(); }));
    }

    static inline std::unique_ptr<platform::ClipLibrary> library;
    // The mixer outlives the engine, whose scene owns the sources.
    platform::Mixer mixer;
    platform::Engine engine;
};

TEST_F(AudioManagerTest, CreationStartsTheLoopingMusicUnderTheDullLobbyFilter) {
    AudioManager& manager = create();
    EXPECT_EQ(AudioManager::Instance, &manager);
    const Sound& song = named(manager, "Song");
    EXPECT_TRUE(song.source.isPlaying());
    EXPECT_TRUE(song.source.loop());
    EXPECT_FLOAT_EQ(song.source.volume(), 0.7f);
    EXPECT_FALSE(song.source.bypassListenerEffects());
    EXPECT_TRUE(mixer.lowPassEnabled());
    EXPECT_FLOAT_EQ(mixer.lowPassCutoff(), 500.0f);
    EXPECT_EQ(manager.filter, &mixer);
    // Nothing but the music sounds at the start.
    EXPECT_EQ(mixer.activeVoices(), 1);
    // The hit sounds never skip the filter.
    ASSERT_GE(manager.explosions.size(), 4u);
    for (const Sound& s : manager.explosions) {
        EXPECT_TRUE(s.source.valid()) << s.name;
        EXPECT_FALSE(s.source.bypassListenerEffects()) << s.name;
    }
}

TEST_F(AudioManagerTest, EveryPlayedNameSoundsThroughItsOwnSource) {
    AudioManager& manager = create();
    for (const char* name : kPlayedNames) {
        // Each on its own, apart from the one before: sounds that start together share a moment.
        engine.runFrame(0.25f);
        Sound& s = named(manager, name);
        s.source.stop();
        manager.Play(name);
        EXPECT_TRUE(s.source.isPlaying()) << name;
        ASSERT_NE(s.clip, nullptr) << name;
        // One of the sound's takes, at its pitch (or one of its steps) give or take its spread.
        ASSERT_FALSE(s.takes.empty()) << name;
        EXPECT_EQ(s.takes.front(), s.clip) << name;
        EXPECT_NE(std::find(s.takes.begin(), s.takes.end(), s.source.clip()), s.takes.end()) << name;
        EXPECT_FLOAT_EQ(s.source.volume(), s.volume) << name;
        const std::vector<float> steps = s.pitchSteps.empty() ? std::vector<float>{1.0f} : s.pitchSteps;
        EXPECT_TRUE(std::any_of(steps.begin(), steps.end(),
                                [&s](float step) {
                                    const float pitch = s.pitch * step;
                                    return s.source.pitch() >= pitch * (1.0f - s.pitchSpread) - 1e-6f &&
                                           s.source.pitch() <= pitch * (1.0f + s.pitchSpread) + 1e-6f;
                                }))
            << name << " at " << s.source.pitch();
        EXPECT_EQ(s.source.bypassListenerEffects(), s.bypass) << name;
        manager.Stop(name);
        EXPECT_FALSE(s.source.isPlaying()) << name;
    }
}

TEST_F(AudioManagerTest, MutedOnlyTheMusicPlaysAndStopStillWorks) {
    AudioManager& manager = create();
    Sound& song = named(manager, "Song");
    const float buttonPitch = named(manager, "Button").source.pitch();
    manager.MuteSounds(true);
    manager.Stop("Song");
    EXPECT_FALSE(song.source.isPlaying());
    manager.Play("Song");
    EXPECT_TRUE(song.source.isPlaying());
    manager.Play("Cash");
    manager.PlayButton();
    manager.PlayHitEnemy();
    EXPECT_EQ(mixer.activeVoices(), 1);
    EXPECT_FLOAT_EQ(named(manager, "Button").source.pitch(), buttonPitch);
    manager.Stop("Song");
    EXPECT_FALSE(song.source.isPlaying());

    manager.MuteSounds(false);
    manager.Play("Cash");
    EXPECT_TRUE(named(manager, "Cash").source.isPlaying());
}

TEST_F(AudioManagerTest, HitEnemyPlaysTheHitAndOneExplosionButtonClicksNearPitch08) {
    AudioManager& manager = create();
    for (int i = 0; i < 20; ++i) {
        for (Sound& s : manager.explosions) {
            s.source.stop();
        }
        manager.PlayHitEnemy();
        EXPECT_TRUE(named(manager, "Hit").source.isPlaying());
        EXPECT_EQ(explosionsPlaying(manager), 1);

        manager.PlayButton();
        const Sound& button = named(manager, "Button");
        EXPECT_TRUE(button.source.isPlaying());
        EXPECT_GE(button.source.pitch(), 0.77f - 1e-6f);
        EXPECT_LE(button.source.pitch(), 0.83f + 1e-6f);
    }
}

// What each play of a hit, a coin, an enemy hit and a button came out as, in a scene of its own under
// `seed`; the game's own stream is then checked not to have moved, so sounds heard, muted or never
// made leave the game's draws alone.
struct Plays {
    std::vector<const platform::AudioClip*> clips;
    std::vector<float> pitches;
    // The sound stream's next draw after the script.
    float nextSoundDraw = 0.0f;
};

Plays playScript(platform::ClipLibrary& library, std::uint64_t seed, bool withMixer = true) {
    platform::Mixer mixer;
    platform::Engine engine(seed);
    if (withMixer) {
        engine.services().provide(&mixer);
    }
    engine.services().provide(&library);
    platform::GameObject& object = engine.scene().createObject("Audio");
    AudioManager& manager = object.addComponent<AudioManager>();
    engine.scene().awaken(object);
    Plays plays;
    constexpr int kRounds = 60;
    for (int i = 0; i < kRounds; ++i) {
        for (const char* name : {"Hit", "Coin", "Combo3"}) {
            manager.Play(name);
            const auto& sound = *std::find_if(manager.sounds.begin(), manager.sounds.end(),
                                              [name](const Sound& s) { return s.name == name; });
            plays.clips.push_back(sound.source.clip().get());
            plays.pitches.push_back(sound.source.pitch());
        }
        for (Sound& s : manager.explosions) {
            s.source.stop();
        }
        manager.PlayHitEnemy();
        for (const Sound& s : manager.explosions) {
            if (s.source.isPlaying()) {
                plays.clips.push_back(s.source.clip().get());
                plays.pitches.push_back(s.source.pitch());
            }
        }
        manager.PlayButton();
    }
    EXPECT_EQ(engine.random().value(), platform::Random(seed).value())
        << "the sounds drew from the game's own stream";
    plays.nextSoundDraw = engine.soundRandom().value();
    engine.scene().forEachObject([&engine](platform::GameObject& o) { engine.scene().destroy(o); });
    engine.runFrame(0.0f);
    return plays;
}

TEST_F(AudioManagerTest, EachPlayPicksATakeAndAPitchThatASeedReplays) {
    const Plays first = playScript(*library, 7);
    const Plays again = playScript(*library, 7);
    const Plays other = playScript(*library, 8);
    EXPECT_EQ(first.clips, again.clips);
    EXPECT_EQ(first.pitches, again.pitches);
    EXPECT_NE(first.pitches, other.pitches);
    // Without a mixer (nothing is heard) every pick is still made, so the stream ends where it would have.
    EXPECT_EQ(playScript(*library, 7, false).nextSoundDraw, first.nextSoundDraw);
    EXPECT_NE(other.nextSoundDraw, first.nextSoundDraw);

    // Each round is the hit, the coin, the bell and one enemy hit. The hit uses all its takes and strays both
    // ways in pitch.
    AudioManager& manager = create();
    const Sound& hit = named(manager, "Hit");
    ASSERT_GE(hit.takes.size(), 3u);
    std::set<const platform::AudioClip*> takes;
    float lowest = 10.0f;
    float highest = 0.0f;
    for (std::size_t i = 0; i < first.clips.size(); i += 4) {
        takes.insert(first.clips[i]);
        lowest = std::min(lowest, first.pitches[i]);
        highest = std::max(highest, first.pitches[i]);
    }
    EXPECT_EQ(takes.size(), hit.takes.size());
    EXPECT_LT(lowest, hit.pitch * (1.0f - 0.5f * hit.pitchSpread));
    EXPECT_GT(highest, hit.pitch * (1.0f + 0.5f * hit.pitchSpread));
    // A bell tuned to the music keeps its pitch.
    for (std::size_t i = 2; i < first.pitches.size(); i += 4) {
        EXPECT_FLOAT_EQ(first.pitches[i], named(manager, "Combo3").pitch);
    }
}

TEST_F(AudioManagerTest, SoundsAreHeardFromWhereTheyHappenInTheView) {
    AudioManager& manager = create();
    // Without a camera nothing can be placed.
    manager.PlayAt("Cash", {100.0f, 0.0f});
    EXPECT_EQ(named(manager, "Cash").source.pan(), 0.0f);

    platform::RenderSystem renderSystem;
    engine.services().provide(&renderSystem);
    platform::GameObject& view = engine.scene().createObject("Camera");
    view.setPosition({10.0f, 3.0f});
    auto& camera = view.addComponent<platform::Camera>();
    camera.setOrthographicSize(5.0f);
    camera.setScreenSize({1280.0f, 720.0f});
    engine.scene().awaken(view);
    const float half = camera.halfExtents().x;
    struct Row {
        float x;
        float pan;
    };
    // The middle of the view, halfway to its right edge, its left edge, and far beyond it.
    for (const Row row :
         {Row{10.0f, 0.0f}, Row{10.0f + 0.5f * half, 0.5f * AudioManager::kPlacement},
          Row{10.0f - half, -AudioManager::kPlacement}, Row{500.0f, AudioManager::kPlacement}}) {
        engine.runFrame(0.25f);
        manager.PlayAt("Cash", {row.x, -40.0f});
        EXPECT_NEAR(named(manager, "Cash").source.pan(), row.pan, 1e-5f) << row.x;
        engine.runFrame(0.25f);
        for (Sound& s : manager.explosions) {
            s.source.stop();
        }
        manager.PlayHitEnemy({row.x, 8.0f});
        EXPECT_NEAR(named(manager, "Hit").source.pan(), row.pan, 1e-5f) << row.x;
        for (const Sound& s : manager.explosions) {
            if (s.source.isPlaying()) {
                EXPECT_NEAR(s.source.pan(), row.pan, 1e-5f) << s.name << " " << row.x;
            }
        }
    }
    // A sound with no place is heard from the middle again.
    manager.Play("Cash");
    EXPECT_EQ(named(manager, "Cash").source.pan(), 0.0f);
    engine.scene().destroy(view);
    engine.runFrame(0.0f);
    engine.services().remove<platform::RenderSystem>();
}

TEST_F(AudioManagerTest, WhatStartsWithAMomentIsHeardUnderWhatMakesIt) {
    AudioManager& manager = create();
    Sound& bell = named(manager, "Combo2");
    Sound& hit = named(manager, "Hit");
    Sound& buy = named(manager, "Buy");
    ASSERT_LT(bell.under, 1.0f);
    ASSERT_LT(hit.under, 1.0f);
    ASSERT_LT(bell.rank, hit.rank);
    const auto playingHit = [&manager]() -> Sound& {
        return *std::find_if(manager.explosions.begin(), manager.explosions.end(),
                             [](const Sound& s) { return s.source.isPlaying(); });
    };
    // The bell before the hit in the same frame, and after it: either way it rings under the hit, while a
    // sound that has no part in moments keeps its volume.
    manager.Play("Combo2");
    manager.Play("Buy");
    manager.PlayHitEnemy();
    EXPECT_FLOAT_EQ(bell.source.volume(), bell.volume * bell.under);
    EXPECT_FLOAT_EQ(buy.source.volume(), buy.volume);
    EXPECT_FLOAT_EQ(hit.source.volume(), hit.volume);
    engine.runFrame(0.25f);
    for (Sound& s : manager.explosions) {
        s.source.stop();
    }
    manager.PlayHitEnemy();
    engine.runFrame(1.0f / 120.0f);
    manager.Play("Combo2");
    EXPECT_FLOAT_EQ(bell.source.volume(), bell.volume * bell.under);
    // A blast a few frames after a hit: the hit steps under it.
    engine.runFrame(1.0f / 120.0f);
    manager.Play("Explosion");
    EXPECT_FLOAT_EQ(hit.source.volume(), hit.volume * hit.under);
    Sound& enemyHit = playingHit();
    EXPECT_FLOAT_EQ(enemyHit.source.volume(), enemyHit.volume * enemyHit.under);
    // Apart from any moment, every sound plays at its own volume again.
    engine.runFrame(0.25f);
    manager.Play("Combo2");
    engine.runFrame(0.25f);
    manager.Play("Hit");
    EXPECT_FLOAT_EQ(bell.source.volume(), bell.volume);
    EXPECT_FLOAT_EQ(hit.source.volume(), hit.volume);
}

TEST_F(AudioManagerTest, ABigMomentTakesTheBellFurtherDownAndTheMusicStepsBackForItsStart) {
    AudioManager& manager = create();
    Sound& bell = named(manager, "Combo2");
    Sound& song = named(manager, "Song");
    const float music = song.source.volume();
    ASSERT_GT(music, 0.0f);
    // A hit and its bell leave the music alone.
    manager.PlayHitEnemy();
    manager.Play("Combo2");
    EXPECT_FLOAT_EQ(bell.source.volume(), bell.volume * bell.under);
    EXPECT_FLOAT_EQ(song.source.volume(), music);
    // A blast joins the moment: the bell sits under the hit and the blast both, and the music steps back.
    engine.runFrame(1.0f / 120.0f);
    manager.Play("Explosion");
    EXPECT_FLOAT_EQ(bell.source.volume(), bell.volume * bell.under * bell.under);
    EXPECT_FLOAT_EQ(song.source.volume(), music * AudioManager::kMusicUnderBig);
    // It stays back through the blast's start, glides up, and is where it was once the glide ends.
    // In frames of a tenth of a second and what is left (a frame is capped at a third of one).
    const auto wait = [this](double seconds) {
        for (; seconds > 0.1; seconds -= 0.1) {
            engine.runFrame(0.1f);
        }
        engine.runFrame(static_cast<float>(seconds));
    };
    wait(AudioManager::kMusicUnderSeconds / 2.0);
    EXPECT_FLOAT_EQ(song.source.volume(), music * AudioManager::kMusicUnderBig);
    wait(AudioManager::kMusicUnderSeconds / 2.0 + AudioManager::kMusicReturnSeconds / 2.0);
    EXPECT_GT(song.source.volume(), music * AudioManager::kMusicUnderBig);
    EXPECT_LT(song.source.volume(), music);
    wait(AudioManager::kMusicReturnSeconds);
    EXPECT_FLOAT_EQ(song.source.volume(), music);
    // The volume the game sets meanwhile is the one it comes back to.
    manager.Play("KillPlayer");
    manager.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(song.source.volume(), 0.5f * AudioManager::kMusicUnderBig);
    wait(AudioManager::kMusicUnderSeconds + AudioManager::kMusicReturnSeconds + 0.01);
    EXPECT_FLOAT_EQ(song.source.volume(), 0.5f);
}

// The loudest sample of the next `seconds` of the mix.
float peakOfNext(platform::Mixer& mixer, double seconds) {
    std::vector<float> out(2 * static_cast<std::size_t>(seconds * platform::kAudioSampleRate));
    mixer.render(out.data(), static_cast<int>(out.size() / 2));
    float peak = 0.0f;
    for (const float sample : out) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST_F(AudioManagerTest, ARunOfHitsIsQuieterThanHitsApart) {
    AudioManager& manager = create();
    manager.Stop("Song");
    peakOfNext(mixer, 0.1);
    // Hits a second apart, then each a fifth of a second after the last.
    std::vector<float> apart;
    std::vector<float> run;
    for (int i = 0; i < 12; ++i) {
        const bool inRun = i >= 6;
        engine.runFrame(inRun ? 0.2f : 1.0f / 3.0f);
        if (!inRun) {
            engine.runFrame(1.0f / 3.0f);
            engine.runFrame(1.0f / 3.0f);
        }
        manager.PlayHitEnemy();
        (inRun ? run : apart).push_back(peakOfNext(mixer, 0.05));
        peakOfNext(mixer, inRun ? 0.15 : 1.0);
    }
    // Their takes and pitches differ a little; a run's hits (after its first) are well under all of them.
    const float quietestApart = *std::min_element(apart.begin(), apart.end());
    for (std::size_t i = 1; i < run.size(); ++i) {
        EXPECT_LT(run[i], 0.8f * quietestApart) << "hit " << i + 1 << " of the run";
    }
}

TEST_F(AudioManagerTest, TheLaunchEndsTheSlowdownAndAHitTheSighOfALostCombo) {
    AudioManager& manager = create();
    manager.Play("slowmo");
    manager.Play("Jump");
    EXPECT_FALSE(named(manager, "slowmo").source.isPlaying());
    EXPECT_TRUE(named(manager, "Jump").source.isPlaying());
    engine.runFrame(0.25f);
    manager.Play("ComboLost");
    manager.PlayHitEnemy();
    EXPECT_FALSE(named(manager, "ComboLost").source.isPlaying());
}

TEST_F(AudioManagerTest, NoSoundPlaysTwiceInARowAlike) {
    AudioManager& manager = create();
    for (const char* name : kPlayedNames) {
        // The music loops once started; the button's pitch is drawn afresh by PlayButton.
        if (std::string(name) == "Song" || std::string(name) == "Button") {
            continue;
        }
        Sound& s = named(manager, name);
        std::set<const platform::AudioClip*> clips;
        std::set<float> pitches;
        const platform::AudioClip* lastClip = nullptr;
        float lastPitch = 0.0f;
        for (int i = 0; i < 30; ++i) {
            engine.runFrame(0.25f);
            manager.Play(name);
            const platform::AudioClip* clip = s.source.clip().get();
            EXPECT_FALSE(clip == lastClip && s.source.pitch() == lastPitch) << name << " play " << i + 1;
            lastClip = clip;
            lastPitch = s.source.pitch();
            clips.insert(clip);
            pitches.insert(lastPitch);
        }
        // Every take and every step is heard.
        EXPECT_EQ(clips.size(), s.takes.size()) << name;
        EXPECT_GE(pitches.size(), s.pitchSteps.size()) << name;
    }
}

TEST_F(AudioManagerTest, MusicVolumeSwitches) {
    AudioManager& manager = create();
    const Sound& song = named(manager, "Song");
    manager.MuteMusic();
    EXPECT_FLOAT_EQ(song.source.volume(), 0.0f);
    manager.UnmuteMusic();
    EXPECT_FLOAT_EQ(song.source.volume(), 1.15f);
    manager.SetVolume(0.4f);
    EXPECT_FLOAT_EQ(song.source.volume(), 0.4f);
    EXPECT_FLOAT_EQ(song.volume, 0.4f);
}

// Behind an advert card the music steps back; a volume set meanwhile is the one it comes back to.
TEST_F(AudioManagerTest, DimmedMusicKeepsTheVolumeSetAndComesBackToIt) {
    AudioManager& manager = create();
    const Sound& song = named(manager, "Song");
    manager.SetVolume(0.8f);
    manager.DimMusic(true);
    EXPECT_FLOAT_EQ(song.source.volume(), 0.8f * AudioManager::kDimmedMusic);
    manager.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(song.source.volume(), 0.5f * AudioManager::kDimmedMusic);
    manager.DimMusic(false);
    EXPECT_FLOAT_EQ(song.source.volume(), 0.5f);
    EXPECT_FLOAT_EQ(song.volume, 0.5f);
}

TEST_F(AudioManagerTest, UnknownNamesAreIgnoredWithALogLine) {
    AudioManager& manager = create();
    std::vector<std::string> lines;
    const platform::LogListener listener([&lines](std::string_view line) { lines.emplace_back(line); });
    const int before = mixer.activeVoices();
    manager.Play("song");
    manager.Stop("Nope");
    EXPECT_EQ(mixer.activeVoices(), before);
    EXPECT_EQ(lines, (std::vector<std::string>{"Sound not found: song", "Sound not found: Nope"}));
}

TEST_F(AudioManagerTest, OfTwoSoundsWithOneNameOnlyTheFirstIsUsed) {
    std::vector<Sound> preset(3);
    preset[0].name = "Song";
    preset[0].clip = library->clip("music");
    preset[1].name = "Cash";
    preset[1].clip = library->clip("cash");
    preset[2].name = "Cash";
    preset[2].clip = library->clip("coin");
    AudioManager& manager = create(std::move(preset));
    manager.Play("Cash");
    EXPECT_TRUE(manager.sounds[1].source.isPlaying());
    EXPECT_FALSE(manager.sounds[2].source.isPlaying());
    manager.sounds[2].source.play();
    manager.Stop("Cash");
    EXPECT_FALSE(manager.sounds[1].source.isPlaying());
    EXPECT_TRUE(manager.sounds[2].source.isPlaying());
}

TEST_F(AudioManagerTest, WithoutAMixerEverythingIsSilentAndSafe) {
    engine.services().remove<platform::Mixer>();
    AudioManager& manager = create();
    manager.Play("Song");
    manager.PlayHitEnemy();
    manager.PlayButton();
    manager.SetFreq(300.0f);
    engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(manager.filter, nullptr);
    EXPECT_EQ(mixer.activeVoices(), 0);
}

// The cutoff follows the critically damped glide, written out here in double precision:
// ω = 2 / T, x = ω Δ, e = 1 / (1 + x + 0.48 x² + 0.235 x³), clamped at the target.
struct Glide {
    double value = 500.0;
    double velocity = 0.0;

    void step(double target, double delta) {
        const double omega = 2.0 / 0.2;
        const double x = omega * delta;
        const double e = 1.0 / (1.0 + x + 0.48 * x * x + 0.235 * x * x * x);
        const double change = value - target;
        const double temp = (velocity + omega * change) * delta;
        velocity = (velocity - omega * temp) * e;
        double result = target + (change + temp) * e;
        if ((target > value) == (result > target)) {
            result = target;
            velocity = 0.0;
        }
        value = result;
    }
};

TEST_F(AudioManagerTest, CutoffGlidesWithSlowMotionFlightAndDeath) {
    AudioManager& manager = create();
    Glide reference;
    // Aiming: slow motion at a quarter speed drags the glide to 300; the launch opens the filter fully at
    // normal speed; the death dulls it to 600; a pause holds it.
    struct Phase {
        float target;
        float timeScale;
        int frames;
    };
    const Phase phases[] = {
        {300.0f, 0.25f, 90}, {22000.0f, 1.0f, 60}, {600.0f, 1.0f, 60}, {22000.0f, 0.0f, 10}};
    const float realDelta = 1.0f / 60.0f;
    for (const Phase& phase : phases) {
        manager.SetFreq(phase.target);
        engine.time().timeScale = phase.timeScale;
        const bool rising = phase.target > reference.value;
        for (int frame = 0; frame < phase.frames; ++frame) {
            const float before = mixer.lowPassCutoff();
            engine.runFrame(realDelta);
            reference.step(phase.target, static_cast<double>(realDelta) * phase.timeScale);
            const float cutoff = mixer.lowPassCutoff();
            ASSERT_NEAR(cutoff, reference.value, 1e-3 * reference.value + 1e-2)
                << phase.target << " " << frame;
            // Never past the target, and always moving towards it.
            EXPECT_TRUE(rising ? (cutoff <= phase.target && cutoff >= before)
                               : (cutoff >= phase.target && cutoff <= before))
                << phase.target << " " << frame;
        }
    }
}

TEST_F(AudioManagerTest, CutoffReaches300InAFewTenthsOfASecond) {
    AudioManager& manager = create();
    manager.SetFreq(300.0f);
    // 0.8 s at normal speed.
    for (int frame = 0; frame < 48; ++frame) {
        engine.runFrame(1.0f / 60.0f);
    }
    EXPECT_NEAR(mixer.lowPassCutoff(), 300.0f, 2.0f);
}

} // namespace
