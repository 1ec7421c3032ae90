// The accessibility and keys screens on the whole game scene: each choice applies at once (the
// camera's shake, the colour fringe, the enemies' palette, the keys the window maps), is stored under
// the options key without touching the save text, and survives a restart.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "entities/KindPalette.h"
#include "menus/KeySettings.h"
#include "menus/OptionsManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/KeyBindings.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Language.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "presentation/CameraShake.h"
#include "presentation/PpController.h"
#include "run/EffectsContext.h"
#include "save/Options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using testsupport::GameFixture;

// Has to start from the lobby, where the Settings button is; the Accessibility button is clicked
// second because it belongs to the settings screen that the first click opens. The fixture below
// uses the same path, also after a restart.
void openAccessibility(GameFixture& game) {
    game.clickButton("Settings Button");
    game.clickButton("Accessibility Button");
}

void openKeys(GameFixture& game) {
    game.clickButton("Settings Button");
    game.clickButton("Keys Button");
}

// The constants exist for their initialisers: each screen is registered while the program sets up
// its globals, before a test runs.
const bool accessibilityRegistered = testsupport::registerLayoutScreen("accessibility", openAccessibility);
const bool keysRegistered = testsupport::registerLayoutScreen("keys", openKeys);
// Large text on the screens with the most text; every label keeps to its box.
void largeText(GameFixture& game) {
    game.clickButton("Settings Button");
    game.clickButton("Accessibility Button");
    game.clickButton("Text Size LARGE");
    // Going back leaves the settings screen open, so the registrations below can carry on with any
    // of its buttons.
    game.clickButton("Accessibility Back");
}
const bool largeSettingsRegistered = testsupport::registerLayoutScreen("settings, large text", largeText);
const bool largeAccessibilityRegistered =
    testsupport::registerLayoutScreen("accessibility, large text", [](GameFixture& game) {
        // Opens the accessibility screen a second time, so that it is laid out from the start with
        // the large size already chosen.
        largeText(game);
        game.clickButton("Accessibility Button");
    });
const bool largeKeysRegistered = testsupport::registerLayoutScreen("keys, large text", [](GameFixture& game) {
    largeText(game);
    game.clickButton("Keys Button");
});
const bool largeLobbyRegistered =
    testsupport::registerLayoutScreen("lobby, large text", [](GameFixture& game) {
        largeText(game);
        game.clickButton("Settings Back");
    });
// Stops in the middle of a choice: the key button has been clicked and no key follows, so the
// layout is checked while the screen waits.
const bool keysWaitingRegistered = testsupport::registerLayoutScreen("keys waiting", [](GameFixture& game) {
    openKeys(game);
    game.clickButton("Fullscreen Key Button");
});

// Reads the label on the button's first child, so a key button must keep its caption in that
// place.
std::string caption(GameFixture& game, const std::string& button) {
    return game.object(button).child(0).getComponent<platform::TextLabel>()->text();
}

// Goes through Instance on each call instead of keeping a reference, so a test can use it on both
// sides of a restart.
const Game::Options& options() {
    return Menus::OptionsManager::Instance->options;
}

// Parses the text in the store afresh, which shows what was really written and not merely what the
// options manager holds in memory.
Game::Options stored(GameFixture& game) {
    return Game::Options::fromText(game.store->getString("options"));
}

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.passFirstStart();
        // Taken after the first start and before a choice is made, so a later difference could
        // only come from the choices.
        saveText = game.store->getString("save");
        openAccessibility(game);
    }

    GameFixture game;
    std::string saveText;
};

// One step of the shake test: the button to click, the level it must set, and the strength that a
// request of 6 must then have, such as 2 for a third.
struct ShakeCase {
    const char* button;
    Game::EffectLevel level;
    float amount;
};

// The furthest the camera strays from its resting place while a shake of 0.5 s at strength 6 runs.
float furthestShake(GameFixture& game) {
    platform::GameObject& camera = game.object("Main Camera");
    // The resting place comes from the shake component and not from the camera's present position,
    // which an unfinished shake may still be moving.
    const platform::Vec2 rest = camera.getComponent<CameraShake>()->originalPos;
    // What an earlier shake left first runs out, and the camera comes to rest.
    game.runFrames(120);
    CameraShake::ShakeOnce(0.5f, 6.0f);
    float furthest = 0.0f;
    // The position is measured after every single frame, because the widest swing can fall on any
    // of them; running the 60 frames in one go would show only where the camera ended.
    for (int frame = 0; frame < 60; ++frame) {
        game.runFrames(1);
        // The distance is taken in both directions together, so an offset of 3 across and 4 up
        // counts as 5. If the camera never moves, the result stays exactly 0, which the OFF case
        // relies on.
        const platform::Vec2 d = camera.localPosition() - rest;
        furthest = std::max(furthest, std::sqrt(d.x * d.x + d.y * d.y));
    }
    return furthest;
}

TEST_F(AccessibilityTest, ShakeIsFullAThirdOrNone) {
    // FULL comes last, so its click has to bring shaking back after OFF, and the stored level read
    // after the loop must be Full.
    const ShakeCase cases[] = {
        {"Shake REDUCED", Game::EffectLevel::Reduced, 2.0f},
        {"Shake OFF", Game::EffectLevel::Off, 0.0f},
        {"Shake FULL", Game::EffectLevel::Full, 6.0f},
    };
    for (const ShakeCase& c : cases) {
        game.clickButton(c.button);
        EXPECT_EQ(options().screenShake, c.level) << c.button;
        // The chosen button is drawn in plain white; the restart test below shows that one not
        // chosen is tinted to half grey.
        EXPECT_EQ(game.object(c.button).getComponent<platform::Image>()->color(),
                  (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}))
            << c.button;
        // Lets a shake left from the case before run out, so the strength read below belongs to
        // this request.
        game.runFrames(120);
        CameraShake::ShakeOnce(0.5f, 6.0f);
        if (c.level == Game::EffectLevel::Off) {
            EXPECT_LE(testsupport::effects().shakeDuration, 0.0f)
                << "a request while shaking is off starts nothing";
        } else {
            // The level scales the strength as the shake is requested: 6 stays 6 at FULL and
            // becomes 2 at REDUCED.
            EXPECT_FLOAT_EQ(testsupport::effects().shakeAmount, c.amount) << c.button;
        }
        // This starts a second shake of its own, after waiting for the one above to end, so the
        // two do not add up.
        const float furthest = furthestShake(game);
        // The camera moves within the shake's radius, and moves visibly unless shaking is off.
        EXPECT_LE(furthest, c.amount + 1e-4f) << c.button;
        if (c.level == Game::EffectLevel::Off) {
            EXPECT_EQ(furthest, 0.0f);
        } else {
            // A tenth of the strength is a low bar on purpose: 0.2 units at REDUCED and 0.6 at
            // FULL prove movement without asking how near the shake comes to its limit.
            EXPECT_GT(furthest, c.amount * 0.1f) << c.button;
        }
    }
    EXPECT_EQ(stored(game).screenShake, Game::EffectLevel::Full);
}

TEST_F(AccessibilityTest, FlashingScalesTheColourFringe) {
    const struct {
        const char* button;
        float fringe;
    } cases[] = {{"Flashing REDUCED", 1.0f / 3.0f}, {"Flashing OFF", 0.0f}, {"Flashing FULL", 1.0f}};
    for (const auto& c : cases) {
        game.clickButton(c.button);
        // The auto-bounce's look asks for the strongest fringe, 1.
        PpController::Instance->StartAutoBounce();
        // The look is compared only after 240 frames, by when the fringe must have settled within
        // 0.001 of its level.
        game.runFrames(240);
        EXPECT_NEAR(game.renderSystem.postProcess().chromaticAberration.intensity, c.fringe, 1e-3f)
            << c.button;
        // The vignette is no flash: it is the same at every level.
        EXPECT_NEAR(game.renderSystem.postProcess().vignette.intensity, 0.45f, 1e-3f) << c.button;
        // An explosion's flash (0.9 opaque at full) dims with the fringe; its sparks do not.
        platform::GameObject* blast = game.engine->scene().instantiate("Explosion", {0.0f, 0.0f});
        // The blast is made anew in each case, so its colours are read under the level just
        // chosen. The pointer checks stop the test before a missing object would be used.
        ASSERT_NE(blast, nullptr);
        const platform::GameObject* flash = blast->child(0).findChild("Flash");
        const platform::GameObject* sparks = blast->child(0).findChild("Sparks");
        ASSERT_TRUE(flash != nullptr && sparks != nullptr);
        // Only the opacity is scaled: 0.9 at FULL, 0.3 at REDUCED and 0 at OFF, where the flash is
        // still there but cannot be seen.
        EXPECT_NEAR(flash->getComponent<platform::ParticleSystem>()->settings().startColor.a, 0.9f * c.fringe,
                    1e-4f)
            << c.button;
        EXPECT_EQ(sparks->getComponent<platform::ParticleSystem>()->settings().startColor.a, 1.0f)
            << c.button;
    }
}

TEST_F(AccessibilityTest, ChoicesAreStoredApartFromTheSaveAndSurviveARestart) {
    game.clickButton("Shake OFF");
    game.clickButton("Flashing REDUCED");
    game.clickButton("Palette COLOUR-SAFE");
    // A copy of the stored options, kept across the restart so that the whole set can be compared
    // with what the game loads again.
    const Game::Options kept = stored(game);
    EXPECT_EQ(kept.screenShake, Game::EffectLevel::Off);
    EXPECT_EQ(kept.flashing, Game::EffectLevel::Reduced);
    EXPECT_TRUE(kept.colourSafeEnemies);
    EXPECT_EQ(game.store->getString("save"), saveText);

    game.restart();
    EXPECT_EQ(options(), kept);
    // The loaded level must also reach the shake itself: a request made before any settings screen
    // is opened starts nothing.
    CameraShake::ShakeOnce(0.5f, 6.0f);
    EXPECT_LE(testsupport::effects().shakeDuration, 0.0f);
    openAccessibility(game);
    EXPECT_EQ(game.object("Shake OFF").getComponent<platform::Image>()->color(),
              (platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(game.object("Shake FULL").getComponent<platform::Image>()->color(),
              (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

TEST_F(AccessibilityTest, LargeTextIsAQuarterLargerAndStays) {
    EXPECT_FLOAT_EQ(game.renderSystem.textScale(), 1.0f);
    game.clickButton("Text Size LARGE");
    EXPECT_FLOAT_EQ(game.renderSystem.textScale(), 1.25f);
    EXPECT_EQ(stored(game).textSize, Game::TextSize::Large);
    // The scale must be back right after the restart, without a visit to the accessibility screen.
    game.restart();
    EXPECT_FLOAT_EQ(game.renderSystem.textScale(), 1.25f);
    openAccessibility(game);
    game.clickButton("Text Size NORMAL");
    EXPECT_FLOAT_EQ(game.renderSystem.textScale(), 1.0f);
}

// The settings' readouts grow with large text to the full size of body text (the captions beside
// them as far as their column allows), in every language.
TEST_F(AccessibilityTest, LargeTextGrowsTheSettingsValues) {
    game.clickButton("Text Size LARGE");
    // The readouts checked below are on the settings screen, so the accessibility screen is left
    // first.
    game.clickButton("Accessibility Back");
    const platform::RenderSystem& system = game.renderSystem;
    for (const platform::Language& language : platform::languages()) {
        // Sets the language directly, without the language screen, and then runs two frames so
        // that the labels are written and measured in it.
        platform::chooseLanguage(std::string(language.code));
        game.runFrames(2);
        for (const char* value : {"Sensitivity Value", "Difficulty Value", "Music Volume", "Sounds Volume"}) {
            const auto& label = *game.object(value).getComponent<platform::TextLabel>();
            // The size really drawn is compared with the size the label asks for at 1.25 times the
            // interface scale, so a readout shrunk to fit its box fails here.
            EXPECT_EQ(testsupport::textPixels(label, system), label.pixelSize(system.uiScale() * 1.25f))
                << value << " in " << language.code;
        }
    }
    // The chosen language is held outside the fixture, so it is given back here; otherwise the
    // last one of the loop would carry over into later tests.
    platform::chooseLanguage("");
}

TEST_F(AccessibilityTest, ThePaletteRepaintsTheEnemiesInTheWorldAtOnce) {
    game.clickButton("Accessibility Back");
    game.clickButton("Settings Back");
    game.startRun();
    game.runFrames(5);
    // Searches the scene again on each call and takes only active objects named exactly "Enemy",
    // since frames or a repaint may lie between two calls.
    const auto enemies = [&] {
        std::vector<platform::SpriteRenderer*> bodies;
        game.engine->scene().forEachObject([&](platform::GameObject& o) {
            if (o.name() == "Enemy" && o.activeInHierarchy()) {
                bodies.push_back(o.getComponent<platform::SpriteRenderer>());
            }
        });
        return bodies;
    };
    ASSERT_FALSE(enemies().empty()) << "the run placed no plain enemy";
    const platform::Color standard = enemies().front()->color();
    const platform::Color safe = *Entities::KindPalette::safeColour("Enemy");
    // If the two colours were equal, the checks below would pass without anything having been
    // repainted.
    ASSERT_NE(standard, safe);

    // The option is set in code because the settings screens are closed during the run; Apply then
    // carries it to the enemies already in the world, and no frame is run before they are checked.
    Menus::OptionsManager::Instance->options.colourSafeEnemies = true;
    Menus::OptionsManager::Instance->Apply();
    for (const platform::SpriteRenderer* body : enemies()) {
        EXPECT_EQ(body->color(), safe);
    }
    // Entities placed later wear it too.
    platform::GameObject& fresh = *game.engine->scene().instantiate("Enemy", {0.0f, 50.0f});
    EXPECT_EQ(fresh.getComponent<platform::SpriteRenderer>()->color(), safe);

    Menus::OptionsManager::Instance->options.colourSafeEnemies = false;
    Menus::OptionsManager::Instance->Apply();
    // This enemy was created while the colour-safe palette was on, so it must find the standard
    // colour again although it never wore it in this test.
    EXPECT_EQ(fresh.getComponent<platform::SpriteRenderer>()->color(), standard);
}

class KeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.passFirstStart();
        openKeys(game);
    }
    // A key pressed on the keyboard, as the window hands it over while the screen waits.
    void press(const char* name) {
        // The capture must be accepted, even for a key the screen goes on to refuse. A failed
        // ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(game.keys.capture(platform::keyFromName(name))) << "the screen was not waiting for a key";
        // The frame gives the waiting screen its turn to deal with the captured key before the
        // test looks at the result.
        game.runFrames(1);
    }

    GameFixture game;
};

TEST_F(KeysTest, ShowsTheKeysAndTakesANewOne) {
    EXPECT_EQ(caption(game, "Auto-bounce Key Button"), "SPACE");
    EXPECT_EQ(caption(game, "Pause Key Button"), "P");
    EXPECT_EQ(caption(game, "Fullscreen Key Button"), "F11");

    game.clickButton("Pause Key Button");
    EXPECT_EQ(caption(game, "Pause Key Button"), "PRESS A KEY");
    EXPECT_TRUE(game.keys.capturing);
    press("F5");
    EXPECT_FALSE(game.keys.capturing);
    EXPECT_EQ(caption(game, "Pause Key Button"), "F5");
    // The new key has to arrive in three places: the button's caption, the mapping the window
    // uses, and the stored options, which keep it by name.
    EXPECT_EQ(game.keys.pause, platform::keyFromName("F5"));
    EXPECT_EQ(stored(game).keyPause, "F5");

    game.restart();
    // Checked before the keys screen is opened again, so the mapping must come from the stored
    // options at the start.
    EXPECT_EQ(game.keys.pause, platform::keyFromName("F5"));
    openKeys(game);
    EXPECT_EQ(caption(game, "Pause Key Button"), "F5");
}

TEST_F(KeysTest, AKeyOfAnotherActionIsSwappedAndFixedKeysAreRefused) {
    game.clickButton("Fullscreen Key Button");
    // Space belongs to auto-bounce at this point and F11 to fullscreen. Taking Space hands F11 to
    // auto-bounce, so no action is left without a key and no two share one.
    press("Space");
    EXPECT_EQ(options().keyFullscreen, "Space");
    EXPECT_EQ(options().keyAutoBounce, "F11");
    EXPECT_EQ(game.keys.autoBounce, platform::keyFromName("F11"));
    EXPECT_EQ(caption(game, "Auto-bounce Key Button"), "F11");

    // For these keys the refusal comes from the screen and not from the capture: pause stays on P,
    // and the notice says why.
    for (const char* fixed : {"Return", "Up", "K"}) {
        game.clickButton("Pause Key Button");
        press(fixed);
        EXPECT_EQ(options().keyPause, "P") << fixed;
        EXPECT_NE(
            game.object("Keys Notice").getComponent<platform::TextLabel>()->text().find("cannot be chosen"),
            std::string::npos)
            << fixed;
    }
    // Escape gives up the wait and keeps the key.
    game.clickButton("Pause Key Button");
    press("Escape");
    EXPECT_EQ(options().keyPause, "P");
    EXPECT_EQ(caption(game, "Pause Key Button"), "P");
    EXPECT_TRUE(game.object("Keys").activeSelf()) << "Escape while waiting must not close the screen";
}

TEST_F(KeysTest, ClosingTheScreenGivesUpTheWait) {
    game.clickButton("Auto-bounce Key Button");
    ASSERT_TRUE(game.keys.capturing);
    game.clickButton("Keys Back");
    EXPECT_FALSE(game.keys.capturing);
    // With nobody waiting, capture returns false and the key is not taken, so B does not replace
    // Space.
    EXPECT_FALSE(game.keys.capture(platform::keyFromName("B")));
    EXPECT_EQ(options().keyAutoBounce, "Space");
}

} // namespace
