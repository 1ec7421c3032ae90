/*
 * Drives colour-alpha fades and text rebuilds through a real engine, with one object that carries
 * both an image and a label. SetUp registers the render system, awakens the object and runs one
 * frame, so each test starts from a live scene. The tests then begin a fade, step 10 ms frames
 * through runSeconds and read the alpha back, with the engine's time scale deciding whether real
 * or game time counts.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

#include <gtest/gtest.h>

namespace {

class CrossFadeTest : public ::testing::Test {
protected:
    platform::RenderSystem renderSystem;
    platform::Engine engine;
    platform::Image* overlay = nullptr;
    platform::TextLabel* label = nullptr;

    void SetUp() override {
        engine.services().provide(&renderSystem);
        platform::GameObject& object = engine.scene().createObject("overlay");
        overlay = &object.addComponent<platform::Image>();
        label = &object.addComponent<platform::TextLabel>("+100");
        engine.scene().awaken(object);
        engine.runFrame(0.01f);
    }

    // The added half rounds to the nearest frame, so a product that lands just under a whole
    // number loses none: 0.26 gives 26 frames.
    void runSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            engine.runFrame(0.01f);
        }
    }
};

TEST_F(CrossFadeTest, UnscaledFadeIgnoresSlowMotion) {
    engine.time().timeScale = 0.05f;
    overlay->setFadeAlpha(0.0f);
    overlay->crossFadeAlpha(1.0f, 0.5f);
    runSeconds(0.25f);
    EXPECT_NEAR(overlay->fadeAlpha(), 0.5f, 0.03f);
    runSeconds(0.26f);
    EXPECT_FLOAT_EQ(overlay->fadeAlpha(), 1.0f);
    // The fade scales the drawn alpha, not the colour the game set.
    overlay->setColor({0.2f, 0.2f, 0.2f, 0.8f});
    // A zero duration takes effect without a frame being run: 0.8 times 0.5 draws at 0.4.
    overlay->crossFadeAlpha(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(overlay->drawColor().a, 0.4f);
    EXPECT_FLOAT_EQ(overlay->color().a, 0.8f);
}

TEST_F(CrossFadeTest, GameTimeFadeFollowsTheTimeScale) {
    engine.time().timeScale = 0.5f;
    // The false ties the fade to game time: one real second at half speed covers half of it.
    label->crossFadeAlpha(0.0f, 1.0f, false);
    runSeconds(1.0f);
    EXPECT_NEAR(label->fadeAlpha(), 0.5f, 0.03f);
    engine.time().timeScale = 0.0f;
    runSeconds(1.0f);
    EXPECT_NEAR(label->fadeAlpha(), 0.5f, 0.03f);
}

TEST_F(CrossFadeTest, TextRebuildsOnlyWhenItChanges) {
    const auto before = label->version();
    label->setText("+100");
    label->setColor({1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(label->version(), before);
    label->setText("+200");
    EXPECT_NE(label->version(), before);
}

} // namespace
