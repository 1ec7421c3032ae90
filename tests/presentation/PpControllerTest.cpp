// The screen effects controller: easing on scaled time, the three looks, the performance setting, and a
// second controller removing itself.

#include "presentation/PpController.h"

#include "TestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/PreferencesStore.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class PpControllerTest : public ::testing::Test {
protected:
    // The engine's teardown runs the destroy hooks too, but only after the members declared below it
    // (the profile, a derived fixture's store) are gone; so the objects go first, while everything
    // their hooks touch still exists, and the class-wide instance is cleared with them.
    void TearDown() override {
        engine.scene().forEachObject([this](platform::GameObject& o) { engine.scene().destroy(o); });
        engine.runFrame(0.0f);
    }

    PpController& create(platform::PostProcessProfile& target) {
        platform::GameObject& object = engine.scene().createObject("PostProcessing");
        PpController& controller = object.addComponent<PpController>(&target);
        engine.scene().awaken(object);
        return controller;
    }

    platform::Engine engine;
    platform::PostProcessProfile profile;
};

TEST_F(PpControllerTest, EasesTowardsTheLookOnScaledFrameTime) {
    PpController& controller = create(profile);
    controller.StartSlowmo();
    // Slow motion at half speed: t = (1/60 × 0.5) × 6 = 0.05 of the way per frame.
    engine.time().timeScale = 0.5f;
    engine.runFrame(1.0f / 60.0f);
    EXPECT_NEAR(profile.vignette.intensity, 0.3f * 0.05f, 1e-6f);
    EXPECT_NEAR(profile.chromaticAberration.intensity, 0.7f * 0.05f, 1e-6f);
    engine.runFrame(1.0f / 60.0f);
    EXPECT_NEAR(profile.vignette.intensity, 0.015f + (0.3f - 0.015f) * 0.05f, 1e-6f);

    // Paused: nothing moves.
    const float held = profile.vignette.intensity;
    engine.time().timeScale = 0.0f;
    engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(profile.vignette.intensity, held);

    // A frame long enough for a whole step lands exactly on the look (t is clamped to 1).
    engine.time().timeScale = 1.0f;
    controller.StartAutoBounce();
    engine.runFrame(0.3f);
    EXPECT_FLOAT_EQ(profile.vignette.intensity, 0.45f);
    EXPECT_FLOAT_EQ(profile.chromaticAberration.intensity, 1.0f);
    controller.StopSlowmo();
    engine.runFrame(0.3f);
    EXPECT_FLOAT_EQ(profile.vignette.intensity, 0.2f);
    EXPECT_FLOAT_EQ(profile.chromaticAberration.intensity, 0.2f);
}

TEST_F(PpControllerTest, BeforeAnyLookTheEffectsFadeToNothing) {
    profile.vignette.intensity = 0.5f;
    profile.chromaticAberration.intensity = 0.5f;
    create(profile);
    engine.runFrame(1.0f / 60.0f);
    EXPECT_NEAR(profile.vignette.intensity, 0.5f * 0.9f, 1e-6f);
    engine.runFrame(0.3f);
    EXPECT_EQ(profile.vignette.intensity, 0.0f);
    EXPECT_EQ(profile.chromaticAberration.intensity, 0.0f);
}

TEST_F(PpControllerTest, ASecondControllerRemovesItselfAndChangesNothing) {
    PpController& first = create(profile);
    platform::PostProcessProfile other;
    other.vignette.intensity = 0.8f;
    engine.time().targetFrameRate = 30;
    PpController& second = create(other);
    const platform::ObjectHandle secondObject = second.gameObject().handle();
    second.StartSlowmo();
    engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(engine.scene().get(secondObject), nullptr);
    EXPECT_EQ(PpController::Instance, &first);
    EXPECT_EQ(other.vignette.intensity, 0.8f);
    EXPECT_EQ(engine.time().targetFrameRate, 30);

    // Once the first is gone, a new one takes over.
    engine.scene().destroy(first.gameObject());
    engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(PpController::Instance, nullptr);
    PpController& third = create(other);
    EXPECT_EQ(PpController::Instance, &third);
}

class PpControllerPerformanceTest : public PpControllerTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        platform::setLogToStderr(false);
        store = std::make_unique<platform::PreferencesStore>(scratch.path());
        platform::GameObject& object = engine.scene().createObject("Save");
        object.addComponent<SaveManager>(*store);
        engine.scene().awaken(object);
    }
    void TearDown() override {
        PpControllerTest::TearDown();
        platform::setLogToStderr(true);
    }

    testsupport::ScratchDir scratch{"pp-controller"};
    std::unique_ptr<platform::PreferencesStore> store;
};

TEST_P(PpControllerPerformanceTest, FlagSetsFrameRateBloomAndFastMode) {
    const bool performance = GetParam();
    SaveManager::Instance->state.performance = performance;
    // Start from the opposite of what the flag asks for, so each setting must be written.
    profile.bloom.enabled = performance;
    profile.chromaticAberration.fastMode = !performance;
    engine.time().targetFrameRate = performance ? 60 : 120;
    PpController& controller = create(profile);
    // Applied before the first frame.
    engine.runFrame(1.0f / 60.0f);
    EXPECT_EQ(engine.time().targetFrameRate, performance ? 120 : 60);
    EXPECT_EQ(profile.bloom.enabled, !performance);
    EXPECT_EQ(profile.chromaticAberration.fastMode, performance);

    // A change of the setting takes effect on the next call.
    SaveManager::Instance->state.performance = !performance;
    controller.UpdateSave();
    EXPECT_EQ(engine.time().targetFrameRate, performance ? 60 : 120);
    EXPECT_EQ(profile.bloom.enabled, performance);
    EXPECT_EQ(profile.chromaticAberration.fastMode, !performance);
}

INSTANTIATE_TEST_SUITE_P(BothSettings, PpControllerPerformanceTest, ::testing::Bool());

} // namespace
