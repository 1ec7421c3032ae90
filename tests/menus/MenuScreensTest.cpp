// The menus around a run, driven by pointer clicks on the whole game scene: the first start of a new
// save, the settings screen's controls and ends, the lobby's face, and the options kept apart from
// the save text.

#include "GameFixture.h"
#include "LayoutCheck.h"
#include "audio/AudioManager.h"
#include "menus/OptionsManager.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "save/Options.h"
#include "save/SaveManager.h"
#include "shop/SpriteManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::GameFixture;
using testsupport::save;

// Setting a namespace constant makes the registration run during static initialisation, before the
// tests start; the bool merely gives the call something to initialise. Nothing has to be clicked
// here because a new save already opens on this screen.
const bool firstStartRegistered = testsupport::registerLayoutScreen(
    "first start", [](GameFixture&) {}, true);
const bool settingsRegistered = testsupport::registerLayoutScreen(
    "settings", [](GameFixture& game) { game.clickButton("Settings Button"); });
// The difficulty's readout at its longest words.
const bool easySettingsRegistered =
    testsupport::registerLayoutScreen("settings, easiest", [](GameFixture& game) {
        // A new save has difficulty 1, so one press down from there reaches 0, shown as EASY.
        game.clickButton("Settings Button");
        game.clickButton("Difficulty Down");
    });
const bool hardSettingsRegistered =
    testsupport::registerLayoutScreen("settings, hardest", [](GameFixture& game) {
        // One press up goes from 1 to 2, the top step, shown as HARD.
        game.clickButton("Settings Button");
        game.clickButton("Difficulty Up");
    });

// The menus show a choice through the button's tint: white when it is in force, half grey when it
// is not. Tests compare these colours for equality, so a change to the menus' tints must be made
// here too.
const platform::Color kBright{1.0f, 1.0f, 1.0f, 1.0f};
const platform::Color kDim{0.5f, 0.5f, 0.5f, 1.0f};

platform::Color tintOf(GameFixture& game, const std::string& name) {
    return game.object(name).getComponent<platform::Image>()->color();
}

// Reads what was written to the store, not the record in memory, so a match proves that a save
// took place.
std::string savedText(GameFixture& game) {
    return game.store->getString("save");
}

// Lit bars of a slider, counted from what is on screen.
int litBars(GameFixture& game, const std::string& slider, int bars) {
    // Bars are separate objects numbered from 0, such as "Sensitivity Slider Lit 0", and a bar
    // counts when it is shown. The caller passes how many the slider has: 5 for sensitivity, 3 for
    // difficulty.
    int lit = 0;
    for (int i = 0; i < bars; ++i) {
        lit += game.shown(slider + " Lit " + std::to_string(i)) ? 1 : 0;
    }
    return lit;
}

TEST(FirstStart, NewSaveAsksUntilAGraphicsModeIsChosen) {
    GameFixture game;
    game.runFrames(2);
    ASSERT_TRUE(game.shown("First Start"));
    EXPECT_FALSE(game.shown("Start Button"));
    EXPECT_FALSE(game.shown("Lobby"));
    // Nothing chosen yet for the look; pull is the direction until the player changes it.
    EXPECT_EQ(tintOf(game, "First Graphics"), kDim);
    // A new save has performance on in its record, yet the screen must not present that as chosen,
    // or the player would see no reason for Continue to wait.
    EXPECT_EQ(tintOf(game, "First Performance"), kDim);
    EXPECT_EQ(tintOf(game, "First Pull"), kBright);
    EXPECT_EQ(tintOf(game, "First Push"), kDim);
    ASSERT_TRUE(game.shown("First Wait Notice"));
    const auto& notice = *game.object("First Wait Notice").getComponent<platform::TextLabel>();
    // A copy of the colour, needed because notice refers to the live label, whose colour changes
    // after the refused press.
    const platform::Color quiet = notice.color();

    // Continue without a graphics choice, even after choosing the controls, only says why it waits.
    game.clickButton("First Push");
    // Silence is checked before Continue is pressed, so the error sound found later can be put
    // down to that press and not to the choice of controls.
    EXPECT_FALSE(game.soundPlaying("Error"));
    game.clickButton("First Continue");
    EXPECT_TRUE(game.shown("First Start"));
    EXPECT_FALSE(save().startedSaveFile);
    EXPECT_EQ(savedText(game).find("<startedSaveFile>true"), std::string::npos);
    EXPECT_TRUE(game.shown("First Wait Notice"));
    EXPECT_GT(notice.color().a, quiet.a) << "the reason stands out after the refused press";
    EXPECT_TRUE(game.soundPlaying("Error"));
    game.clickButton("First Performance");
    // The notice goes as soon as a graphics mode is picked, without another press of Continue.
    EXPECT_FALSE(game.shown("First Wait Notice"));
}

// One way through the screen: the buttons in the order they are clicked, and the two settings the
// save must hold afterwards. The name becomes part of the test's name, so it may contain only
// letters, digits and underscores.
struct FirstStartCase {
    const char* name;
    std::vector<std::string> clicks;
    bool performance;
    bool pull;
};

class FirstStartChoices : public ::testing::TestWithParam<FirstStartCase> {};

TEST_P(FirstStartChoices, ContinueStoresTheChoicesAndTheScreenNeverReturns) {
    const FirstStartCase& c = GetParam();
    GameFixture game;
    game.runFrames(2);
    // Order counts, as a later click replaces an earlier one of the same pair. Performance, Push,
    // Graphics, Pull ends with performance false and pull true.
    for (const std::string& click : c.clicks) {
        game.clickButton(click);
    }
    game.clickButton("First Continue");
    EXPECT_FALSE(game.shown("First Start"));
    EXPECT_TRUE(game.shown("Lobby"));
    EXPECT_TRUE(game.shown("Start Button"));
    const std::string text = savedText(game);
    EXPECT_NE(text.find("<startedSaveFile>true</startedSaveFile>"), std::string::npos);
    // The opening tag and the value are enough to find; which of the two words follows the tag is
    // what the case decides.
    EXPECT_NE(text.find(std::string("<performance>") + (c.performance ? "true" : "false")),
              std::string::npos);
    EXPECT_NE(text.find(std::string("<pull>") + (c.pull ? "true" : "false")), std::string::npos);
    // The stored choice must also be in force: performance mode aims at 120 frames a second,
    // graphics at 60.
    EXPECT_EQ(game.engine->time().targetFrameRate, c.performance ? 120 : 60);

    // Starting again brings the state back from the store, so the screen staying away shows that
    // the finished first start was saved and not just remembered.
    game.restart();
    EXPECT_FALSE(game.shown("First Start"));
    EXPECT_TRUE(game.shown("Start Button"));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, FirstStartChoices,
    ::testing::Values(FirstStartCase{"GraphicsControlsLeftAtPull", {"First Graphics"}, false, true},
                      FirstStartCase{"PerformancePush", {"First Push", "First Performance"}, true, false},
                      FirstStartCase{"ChangedMindTwice",
                                     {"First Performance", "First Push", "First Graphics", "First Pull"},
                                     false,
                                     true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstStart, AGraphicsChoiceIsPreviewedAtOnce) {
    GameFixture game;
    game.runFrames(2);
    game.clickButton("First Graphics");
    EXPECT_EQ(game.engine->time().targetFrameRate, 60);
    EXPECT_EQ(tintOf(game, "First Graphics"), kBright);
    EXPECT_EQ(tintOf(game, "First Performance"), kDim);
    // Continue lights up once a graphics mode is chosen, although the controls were not touched:
    // pull counts as chosen from the start.
    EXPECT_EQ(tintOf(game, "First Continue"), kBright);
    game.clickButton("First Performance");
    EXPECT_EQ(game.engine->time().targetFrameRate, 120);
    EXPECT_EQ(tintOf(game, "First Graphics"), kDim);
}

// Base for tests that begin on the open settings screen. googletest makes a new object for each
// test, so each one gets its own game and none sees the changes of another.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first: until the first start is done the lobby stays hidden, and the
        // settings button with it.
        game.passFirstStart();
        game.clickButton("Settings Button");
    }
    GameFixture game;
};

// One run of presses on a slider. The control's name is also the start of its objects' names, so
// "Sensitivity" leads to "Sensitivity Up", "Sensitivity Slider" and "Sensitivity Value". The start
// and expected steps count from 0, while the value is the text the player reads.
struct StepCase {
    const char* name;
    const char* control;
    int start;
    std::vector<const char*> presses;
    int expected;
    int bars;
    const char* value;
};

class SettingsSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(SettingsSteps, StopAtTheirEndsAndStillSave) {
    const StepCase& c = GetParam();
    GameFixture game;
    game.passFirstStart();
    // Any control other than "Sensitivity" is taken to be the difficulty, so a third slider would
    // need more than a new case.
    const bool isSensitivity = std::string(c.control) == "Sensitivity";
    // Set in memory only: whatever the store holds afterwards was saved by the presses.
    (isSensitivity ? save().sensitivity : save().difficulty) = c.start;
    // Opened after the starting step is set, so that the screen picks it up from the record.
    game.clickButton("Settings Button");
    for (const char* press : c.presses) {
        game.clickButton(std::string(c.control) + " " + press);
    }
    EXPECT_EQ(isSensitivity ? save().sensitivity : save().difficulty, c.expected);
    const std::string element = isSensitivity ? "sensitivity" : "difficulty";
    // Matching through to the closing tag keeps a step from being found as the beginning of a
    // longer number.
    EXPECT_NE(savedText(game).find("<" + element + ">" + std::to_string(c.expected) + "</" + element + ">"),
              std::string::npos);
    // Step 0 already lights one bar, hence the + 1: sensitivity 2 lights bars 0, 1 and 2 and reads
    // "3/5".
    EXPECT_EQ(litBars(game, std::string(c.control) + " Slider", c.bars), c.expected + 1);
    EXPECT_EQ(game.object(std::string(c.control) + " Value").getComponent<platform::TextLabel>()->text(),
              c.value);
}

// Sensitivity runs from 0 to 4 and difficulty from 0 to 2. Climbing four times from 2 would give 6
// but must stop at 4, and Up, Down, Up from difficulty 0 must end at 1: a press at an end is
// dropped, one in between counts.
INSTANTIATE_TEST_SUITE_P(
    Ends, SettingsSteps,
    ::testing::Values(
        StepCase{"SensitivityTopStays", "Sensitivity", 4, {"Up"}, 4, 5, "5/5"},
        StepCase{"SensitivityBottomStays", "Sensitivity", 0, {"Down", "Down"}, 0, 5, "1/5"},
        StepCase{"SensitivityClimbsToTheTop", "Sensitivity", 2, {"Up", "Up", "Up", "Up"}, 4, 5, "5/5"},
        StepCase{"SensitivityOneDown", "Sensitivity", 3, {"Down"}, 2, 5, "3/5"},
        StepCase{"DifficultyTopStays", "Difficulty", 2, {"Up"}, 2, 3, "HARD"},
        StepCase{"DifficultyToTheBottom", "Difficulty", 2, {"Down", "Down", "Down"}, 0, 3, "EASY"},
        StepCase{"DifficultyUpAndDown", "Difficulty", 0, {"Up", "Down", "Up"}, 1, 3, "NORMAL"}),
    [](const auto& info) { return std::string(info.param.name); });

class SliderValueFits : public ::testing::TestWithParam<testsupport::LayoutSize> {};

// The widest values, in large text, stay on the card and clear of the "+" before them.
TEST_P(SliderValueFits, OnTheCardAfterThePlus) {
    GameFixture game;
    // The size is set before the menus are used, so they are laid out for it from the start.
    game.renderSystem.setScreenSize(GetParam().pixels);
    game.passFirstStart();
    // Difficulty 1 reads NORMAL, longer than EASY and HARD, and sensitivity 4 reads "5/5".
    save().difficulty = 1;
    save().sensitivity = 4;
    Menus::OptionsManager::Instance->options.textSize = Game::TextSize::Large;
    // Writing the option alone changes the stored field; Apply carries the large text over to the
    // game.
    Menus::OptionsManager::Instance->Apply();
    game.clickButton("Settings Button");
    game.runFrames(60);
    const platform::RenderSystem& system = game.renderSystem;
    // Measures with the size and scale of this test's own render system, the same system the text
    // box is computed from, so that the two can be compared.
    const auto rectOf = [&](const std::string& name) {
        return game.object(name).getComponent<platform::UiRect>()->screenRect(system.screenSize(),
                                                                              system.uiScale());
    };
    // The loop variable is a std::string so that the names can be put together with +, which two
    // plain character pointers do not allow.
    for (const std::string control : {"Sensitivity", "Difficulty"}) {
        const auto& value = *game.object(control + " Value").getComponent<platform::TextLabel>();
        // This is the box of the text as drawn, which can be wider than the label's own rectangle;
        // checking the rectangle alone would miss words that spill over.
        const platform::ScreenRect text = testsupport::textBox(value, system);
        const platform::ScreenRect plus = rectOf(control + " Up");
        EXPECT_TRUE(testsupport::contains(rectOf("Settings Card"), text)) << control;
        EXPECT_GT(text.min.x, plus.max().x) << control << " " << value.text() << " runs under its +";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SliderValueFits, ::testing::ValuesIn(testsupport::kLayoutSizes),
                         [](const auto& info) { return std::string("at_") + (info.param.name + 0); });

TEST_F(SettingsTest, OpeningShowsTheRecordAndSavesIt) {
    // The new save: performance on, pull, sensitivity 2, difficulty 1.
    EXPECT_EQ(tintOf(game, "Performance Button"), kBright);
    EXPECT_EQ(tintOf(game, "Graphics Button"), kDim);
    EXPECT_EQ(tintOf(game, "Pull Button"), kBright);
    EXPECT_EQ(tintOf(game, "Push Button"), kDim);
    // Steps count from 0, so sensitivity 2 lights three bars, and difficulty 1 lights two in the
    // line after.
    EXPECT_EQ(litBars(game, "Sensitivity Slider", 5), 3);
    EXPECT_EQ(litBars(game, "Difficulty Slider", 3), 2);
}

TEST_F(SettingsTest, GraphicsAndControlButtonsSaveAndApplyAtOnce) {
    game.clickButton("Graphics Button");
    EXPECT_EQ(tintOf(game, "Graphics Button"), kBright);
    EXPECT_EQ(tintOf(game, "Performance Button"), kDim);
    EXPECT_EQ(game.engine->time().targetFrameRate, 60);
    EXPECT_NE(savedText(game).find("<performance>false</performance>"), std::string::npos);
    game.clickButton("Push Button");
    EXPECT_EQ(tintOf(game, "Push Button"), kBright);
    EXPECT_EQ(tintOf(game, "Pull Button"), kDim);
    EXPECT_NE(savedText(game).find("<pull>false</pull>"), std::string::npos);
    // Switches back to performance because the game started in it: reaching 120 again from 60
    // shows that the button works in both directions.
    game.clickButton("Performance Button");
    EXPECT_EQ(game.engine->time().targetFrameRate, 120);
    EXPECT_NE(savedText(game).find("<performance>true</performance>"), std::string::npos);
}

TEST_F(SettingsTest, BackReturnsToTheLobby) {
    EXPECT_FALSE(game.shown("Lobby"));
    EXPECT_FALSE(game.shown("Start Button"));
    // While settings are open the lobby panel and START are both away, and Back has to bring back
    // both.
    game.clickButton("Settings Back");
    EXPECT_FALSE(game.shown("Settings"));
    EXPECT_TRUE(game.shown("Lobby"));
    EXPECT_TRUE(game.shown("Start Button"));
}

TEST_F(SettingsTest, SwitchesShowTheirStateAndTheChoicesSurviveARestart) {
    // Taken after SetUp has opened the screen, so whatever opening does to the save text is
    // already in it.
    const std::string saveBefore = savedText(game);
    EXPECT_EQ(game.object("Music Switch Caption").getComponent<platform::TextLabel>()->text(), "ON");
    game.clickButton("Music Switch");
    game.clickButton("Sounds Switch");
    game.clickButton("Music Volume Down");
    game.clickButton("Sounds Volume Down");
    game.clickButton("Sounds Volume Down");
    EXPECT_EQ(game.object("Music Switch Caption").getComponent<platform::TextLabel>()->text(), "OFF");
    EXPECT_EQ(game.object("Sounds Switch Caption").getComponent<platform::TextLabel>()->text(), "OFF");
    EXPECT_EQ(tintOf(game, "Music Switch"), kDim);
    // Two presses of 10% each from full. The volume goes down although the sounds are switched
    // off, because switch and volume are kept apart.
    EXPECT_EQ(game.object("Sounds Volume").getComponent<platform::TextLabel>()->text(), "80%");
    EXPECT_TRUE(Audio::AudioManager::Instance->muted);
    EXPECT_FLOAT_EQ(game.mixer.busVolume(platform::AudioBus::Music), 0.9f);
    EXPECT_FLOAT_EQ(game.mixer.busVolume(platform::AudioBus::Effects), 0.8f);
    // The options live under their own key; the save text is not touched by them.
    EXPECT_EQ(savedText(game), saveBefore);
    // Parsed with the game's own reader instead of being searched as text, so the test does not
    // depend on how the options are laid out.
    const Game::Options stored = Game::Options::fromText(game.store->getString("options"));
    EXPECT_FALSE(stored.music);
    EXPECT_FALSE(stored.sounds);
    EXPECT_FLOAT_EQ(stored.musicVolume, 0.9f);

    game.restart();
    EXPECT_TRUE(Audio::AudioManager::Instance->muted);
    EXPECT_FALSE(Menus::OptionsManager::Instance->options.music);
    EXPECT_FLOAT_EQ(game.mixer.busVolume(platform::AudioBus::Effects), 0.8f);
    // The restart leads to the lobby, and SetUp does not run again, so the screen has to be opened
    // anew before its captions can be read.
    game.clickButton("Settings Button");
    EXPECT_EQ(game.object("Music Switch Caption").getComponent<platform::TextLabel>()->text(), "OFF");
    // Music stays off here: switching the sounds back on is enough to end the muting.
    game.clickButton("Sounds Switch");
    EXPECT_FALSE(Audio::AudioManager::Instance->muted);
}

TEST_F(SettingsTest, VolumesStopAtSilenceAndFull) {
    // Ten presses take the volume from 100% to 0; the last two try to go below it.
    for (int i = 0; i < 12; ++i) {
        game.clickButton("Music Volume Down");
    }
    EXPECT_EQ(game.object("Music Volume").getComponent<platform::TextLabel>()->text(), "0%");
    EXPECT_FLOAT_EQ(game.mixer.busVolume(platform::AudioBus::Music), 0.0f);
    // One press up must give 10% straight away. If the two extra presses had been counted below
    // zero, the volume would still be silent here.
    game.clickButton("Music Volume Up");
    game.clickButton("Sounds Volume Up");
    EXPECT_FLOAT_EQ(game.mixer.busVolume(platform::AudioBus::Music), 0.1f);
    EXPECT_FLOAT_EQ(game.mixer.busVolume(platform::AudioBus::Effects), 1.0f);
}

struct LobbyFaceCase {
    int face;
    bool faceShown;
};

class LobbyFace : public ::testing::TestWithParam<LobbyFaceCase> {};

// The record is changed in memory only, then the settings screen is opened and closed so that the
// lobby fills its panel again. The $1,234 also shows that thousands are separated by a comma.
TEST_P(LobbyFace, ShowsLevelMoneyShapeColourAndTheFaceOnlyWhenWorn) {
    const LobbyFaceCase& c = GetParam();
    GameFixture game;
    game.passFirstStart();
    // Level 2 begins at 332 experience.
    save().xp = 500.0f;
    save().money = 1234;
    save().currentFace = c.face;
    save().currentShapeInt = 2;
    save().currentColor = Player::Colors::red.Color();
    // Leaving the lobby and coming back refreshes the panel.
    game.clickButton("Settings Button");
    game.clickButton("Settings Back");
    EXPECT_EQ(game.object("Level Text").getComponent<platform::TextLabel>()->text(), "lvl 2");
    EXPECT_EQ(game.object("Money Text").getComponent<platform::TextLabel>()->text(), "$1,234");
    const auto* shape = game.object("Lobby Player").getComponent<platform::Image>();
    EXPECT_EQ(shape->sprite(), platform::SpriteId::Triangle);
    EXPECT_EQ(shape->color(), Player::Colors::red.Color().toPlatform());
    // Face 0 means no face: the image is switched off but still has entry 0 of the sprite list, so
    // the sprite is checked in all cases and only the enabled state differs.
    const auto* face = game.object("Lobby Face").getComponent<platform::Image>();
    EXPECT_EQ(face->isActiveAndEnabled(), c.faceShown);
    EXPECT_EQ(face->sprite(), SpriteManager::Instance->extra.at(static_cast<std::size_t>(c.face)));
}

INSTANTIATE_TEST_SUITE_P(Faces, LobbyFace,
                         ::testing::Values(LobbyFaceCase{0, false}, LobbyFaceCase{1, true},
                                           LobbyFaceCase{2, true}));

// The lobby's figure looks as the player does in play, rim and highlight included, and idles
// upright: it moves, but is never turned or squashed out of its shape.
TEST(Lobby, TheFigureIdlesUprightInThePlayersLook) {
    GameFixture game;
    game.passFirstStart();
    platform::GameObject& figure = game.object("Lobby Player");
    // Both extremes start from the present height, so the range found comes from real values and
    // not from a made-up starting number.
    float smallest = figure.localScale().y;
    float largest = figure.localScale().y;
    for (int i = 0; i < 600; ++i) {
        game.runFrames(1);
        smallest = std::min(smallest, figure.localScale().y);
        largest = std::max(largest, figure.localScale().y);
        // Stops at the first frame in which the figure is turned at all; idling may change its
        // scale but not its angle.
        ASSERT_EQ(figure.rotation(), 0.0f);
    }
    // The height has to vary by more than 0.02 to count as movement, while the check below limits
    // the squash: a swing between 0.97 and 1.0 passes, one down to 0.85 does not.
    EXPECT_GT(largest - smallest, 0.02f) << "the figure stands still";
    EXPECT_GT(smallest, 0.9f);
    const platform::GameObject* rim = figure.findChild("Outline");
    const platform::GameObject* light = figure.findChild("Highlight");
    // Both children are checked for null first, with checks that end the test, because their
    // components are read right after.
    ASSERT_NE(rim, nullptr);
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(rim->getComponent<platform::Image>()->isActiveAndEnabled());
    EXPECT_TRUE(light->getComponent<platform::Image>()->isActiveAndEnabled());
}

TEST(Options, TextRoundTripsAndReadsForgivingly) {
    Game::Options changed;
    changed.music = false;
    changed.effectsVolume = 0.3f;
    // Compared for equality, so the text must carry 0.3 precisely enough to read back as the same
    // float, and the untouched options must return at their defaults.
    EXPECT_EQ(Game::Options::fromText(changed.toText()), changed);
    EXPECT_EQ(Game::Options::fromText(""), Game::Options{});

    // Each row expects bad input to cost no more than its own line. Spaces and a carriage return
    // round a value are ignored, 7 is cut to 1 and -2 raised to 0, and "maybe", "loud", a missing
    // "=" or an empty key leave the default. "nan" needs care, as it compares false with any limit
    // and could slip through a simple range check.
    const struct {
        const char* text;
        bool music;
        float musicVolume;
    } rows[] = {
        {"music=false\n", false, 1.0f},
        {"shake=0.5\nmusic = false \r\n", false, 1.0f},
        {"musicVolume=7\n", true, 1.0f},
        {"musicVolume=-2\n", true, 0.0f},
        {"musicVolume=0.25\nmusic=maybe\n", true, 0.25f},
        {"musicVolume=loud\nmusicVolume\n=true\n", true, 1.0f},
        {"musicVolume=nan\n", true, 1.0f},
    };
    for (const auto& row : rows) {
        const Game::Options o = Game::Options::fromText(row.text);
        EXPECT_EQ(o.music, row.music) << row.text;
        EXPECT_FLOAT_EQ(o.musicVolume, row.musicVolume) << row.text;
        // No row names the sounds, so they must stay on whatever else the text contains.
        EXPECT_TRUE(o.sounds) << row.text;
    }
}

} // namespace
