// A button's own click sound: every click overlaps the last, and the game's mute switch does not reach it.

#include "audio/ButtonSound.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Both clicks come with no frame and no rendering between them, so the first voice cannot have run
// out; a click that restarted a single voice would leave one active, not two.
TEST(ButtonSound, EachClickPlaysTheClipOnceOverlappingTheLast) {
    // Declared before the engine and so destroyed after it, as the engine's scene owns the sources
    // that play through this mixer.
    platform::Mixer mixer;
    platform::Engine engine;
    engine.services().provide(&mixer);
    platform::GameObject& object = engine.scene().createObject("Button");
    platform::Button& button = object.addComponent<platform::Button>();
    // The clip is assigned before awaken(), so it is in place by the time the component is set up.
    object.addComponent<ButtonSound>().sound = platform::AudioClip::mono(std::vector<float>(4800, 0.1f));
    engine.scene().awaken(object);
    // The source is made and the click listener added before the first frame; nothing plays on its own.
    engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(mixer.activeVoices(), 0);
    button.click();
    button.click();
    EXPECT_EQ(mixer.activeVoices(), 2);
    engine.scene().destroy(object);
    engine.runFrame(0.0f);
}

TEST(ButtonSound, EveryClickIsAShadeHigherOrLowerFromTheSoundsOwnDraws) {
    platform::Mixer mixer;
    // The seed is the one given to platform::Random at the end: the two first draws agree only if
    // no click took a value from engine.random().
    platform::Engine engine(5);
    engine.services().provide(&mixer);
    platform::GameObject& object = engine.scene().createObject("Button");
    platform::Button& button = object.addComponent<platform::Button>();
    object.addComponent<ButtonSound>().sound = platform::AudioClip::mono(std::vector<float>(480, 0.1f));
    engine.scene().awaken(object);
    engine.runFrame(1.0f / 60.0f);
    // One source serves every click, so this reference reads the pitch the latest click was given.
    const platform::AudioSource& source = object.getComponent<ButtonSound>()->clickSource();
    // Each pitch is compared only with the one directly before it; a repeat from further back is
    // allowed.
    float last = 0.0f;
    for (int i = 0; i < 20; ++i) {
        button.click();
        EXPECT_NE(source.pitch(), last) << "click " << i + 1;
        EXPECT_GE(source.pitch(), 1.0f - ButtonSound::kPitchSpread) << "click " << i + 1;
        EXPECT_LE(source.pitch(), 1.0f + ButtonSound::kPitchSpread) << "click " << i + 1;
        last = source.pitch();
    }
    // The game's own draws are untouched.
    EXPECT_EQ(engine.random().value(), platform::Random(5).value());
    engine.scene().destroy(object);
    engine.runFrame(0.0f);
}

TEST(ButtonSound, ClickIsNotDulledByTheMusicFilter) {
    platform::Mixer mixer;
    mixer.setLowPassEnabled(true);
    mixer.setLowPassCutoff(300.0f);
    platform::Engine engine;
    engine.services().provide(&mixer);
    platform::GameObject& object = engine.scene().createObject("Button");
    platform::Button& button = object.addComponent<platform::Button>();
    // A 6 kHz tone: a 300 Hz low-pass would take it down by more than 50 dB.
    std::vector<float> tone(4800);
    for (std::size_t i = 0; i < tone.size(); ++i) {
        // At 48000 samples a second a 6 kHz cycle spans 8 samples, so sample 2 falls on the crest,
        // sin(π/2) = 1, and the clip itself peaks at 0.5.
        tone[i] = 0.5f * static_cast<float>(
                             std::sin(2.0 * 3.14159265358979 * 6000.0 * static_cast<double>(i) / 48000.0));
    }
    object.addComponent<ButtonSound>().sound = platform::AudioClip::mono(tone);
    engine.scene().awaken(object);
    engine.runFrame(1.0f / 60.0f);
    button.click();
    // Two floats for each of the 4800 stereo frames; render() is given the frame count, not the
    // float count.
    std::vector<float> out(2 * 4800);
    mixer.render(out.data(), 4800);
    float peak = 0.0f;
    for (const float sample : out) {
        peak = std::max(peak, std::abs(sample));
    }
    // A cut of 50 dB would leave about 0.0016 of the 0.5, far outside the tolerance.
    EXPECT_NEAR(peak, 0.5f, 0.01f);
    engine.scene().destroy(object);
    engine.runFrame(0.0f);
}

} // namespace
