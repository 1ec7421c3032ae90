// A button's own click sound: every click overlaps the last, and the game's mute switch does not reach it.

#include "audio/ButtonSound.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ButtonSound, EachClickPlaysTheClipOnceOverlappingTheLast) {
    platform::Mixer mixer;
    platform::Engine engine;
    engine.services().provide(&mixer);
    platform::GameObject& object = engine.scene().createObject("Button");
    platform::Button& button = object.addComponent<platform::Button>();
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

} // namespace
