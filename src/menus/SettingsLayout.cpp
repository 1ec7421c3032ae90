// The settings card's layout, and the accessibility and keys cards that open in its place.

#include "menus/AccessibilitySettings.h"
#include "menus/KeySettings.h"
#include "menus/LanguageSettings.h"
#include "menus/MenuScreens.h"
#include "menus/OptionsManager.h"
#include "menus/Settings.h"
#include "menus/SettingsRows.h"
#include "menus/StepBack.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/text/Language.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <string>
#include <vector>

namespace Menus {
namespace {

namespace anchors = platform::anchors;
using namespace Game::MenuKit;
using namespace SettingsRows;
using platform::GameObject;
using platform::Vec2;

// The sliders' "+" stands where five bars would end, so both rows' arrows line up.
constexpr float kSliderInner = kControlsLeft + kArrowSize.x + units(2.0f);
const float kFiveBars = sliderWidth(5);
// Music and sounds: a switch showing ON or OFF, then the volume between its arrows.
constexpr Vec2 kSwitch{units(12.5f), kButtonHeight};
constexpr float kVolumeLeft = kControlsLeft + kSwitch.x + units(4.0f);
// Room for "100 %" in large text.
constexpr float kVolumeWidth = units(12.0f);
// A slider's value stands in the rest of its row after the "+", three units short of the card's
// edge: room for the longest difficulty of every language in large text.
const float kValueLeft = kSliderInner + kFiveBars + units(2.0f) + kArrowSize.x + units(1.5f);
const float kValueWidth = kCardWidth - kValueLeft - units(3.0f);
// Three choices fit in a row where two options would.
constexpr float kThreeChoiceWidth = units(17.5f);

// BACK on a screen opened from the settings: the settings card again.
void subScreenBack(platform::Scene& scene, GameObject& card, Settings& owner, const std::string& name) {
    backButton(scene, name, card, [&owner] { owner.CloseSubScreens(); });
}

// The accessibility screen: a row of choices for each option, the chosen one bright.
platform::ObjectHandle buildAccessibility(platform::Scene& scene, Settings& owner) {
    GameObject& card = screen(scene, "Accessibility", {kCardWidth, cardHeight(4)});
    GameObject& root = *card.parent();
    auto& settings = root.addComponent<AccessibilitySettings>();
    heading(scene, "Accessibility Heading", card, "ACCESSIBILITY");
    // Choices side by side from the controls' column.
    const auto choices = [&](const std::string& name, int line, const char* caption,
                             const std::vector<const char*>& words, auto* buttons, auto choose) {
        GameObject& rowObject = row(scene, card, name, line, caption);
        const float width = words.size() == 3 ? kThreeChoiceWidth : kOptionSize.x;
        for (std::size_t i = 0; i < words.size(); ++i) {
            (*buttons)[i] = &option(scene, name + " " + words[i], &rowObject, anchors::kLeft,
                                    {kControlsLeft + static_cast<float>(i) * (width + units(2.0f)), 0.0f},
                                    {width, kButtonHeight}, words[i], [choose, i] { choose(i); });
        }
    };
    using Game::EffectLevel;
    choices("Shake", 0, "Screen shake", {"FULL", "REDUCED", "OFF"}, &settings.shakeButtons,
            [&settings](std::size_t i) { settings.SetShake(static_cast<EffectLevel>(i)); });
    choices("Flashing", 1, "Flashing", {"FULL", "REDUCED", "OFF"}, &settings.flashButtons,
            [&settings](std::size_t i) { settings.SetFlashing(static_cast<EffectLevel>(i)); });
    choices("Palette", 2, "Enemy colours", {"STANDARD", "COLOUR-SAFE"}, &settings.paletteButtons,
            [&settings](std::size_t i) { settings.SetColourSafe(i == 1); });
    choices("Text Size", 3, "Text size", {"NORMAL", "LARGE"}, &settings.textButtons,
            [&settings](std::size_t i) { settings.SetTextSize(static_cast<Game::TextSize>(i)); });
    subScreenBack(scene, card, owner, "Accessibility Back");
    root.setActive(false);
    return root.handle();
}

// The keys screen: each keyboard action with its key on a button that waits for a new one, and a
// notice row under them; BACK takes the row after the notice.
platform::ObjectHandle buildKeys(platform::Scene& scene, Settings& owner) {
    constexpr int kNoticeRow = KeySettings::kActions;
    GameObject& card =
        screen(scene, "Keys", {kCardWidth, rowTop(kNoticeRow + 1) + kButtonHeight + units(3.0f)});
    GameObject& root = *card.parent();
    auto& keys = root.addComponent<KeySettings>();
    heading(scene, "Keys Heading", card, "KEYS");
    const char* const actions[] = {"Auto-bounce", "Pause", "Fullscreen"};
    for (int action = 0; action < KeySettings::kActions; ++action) {
        const std::string name = std::string(actions[action]) + " Key";
        GameObject& line = row(scene, card, name, action, actions[action]);
        platform::Image& plate = option(scene, name + " Button", &line, anchors::kLeft, {kControlsLeft, 0.0f},
                                        {kOptionSize.x + units(2.0f) + kOptionSize.x, kButtonHeight}, "",
                                        [&keys, action] { keys.Listen(action); });
        keys.keyCaptions[static_cast<std::size_t>(action)] =
            plate.gameObject().child(0).getComponent<platform::TextLabel>();
    }
    keys.notice = &text(scene, "Keys Notice", &card, anchors::kTop, {0.0f, -rowTop(kNoticeRow)}, "",
                        kSmallSize, kSecondaryText);
    keys.notice->gameObject().getComponent<platform::UiRect>()->setSize(
        {kCardWidth - units(8.0f), kButtonHeight});
    subScreenBack(scene, card, owner, "Keys Back");
    root.setActive(false);
    return root.handle();
}

// The language screen: the system's choice and the game's languages, two to a row.
platform::ObjectHandle buildLanguage(platform::Scene& scene, Settings& owner) {
    const auto languages = platform::languages();
    const int rows = static_cast<int>(languages.size() + 2) / 2;
    GameObject& card = screen(scene, "Language", {kCardWidth, cardHeight(rows)});
    GameObject& root = *card.parent();
    auto& settings = root.addComponent<LanguageSettings>();
    heading(scene, "Language Heading", card, "LANGUAGE");
    const float left = (kCardWidth - 2.0f * kWideButton.x - units(2.0f)) * 0.5f;
    const auto choice = [&](std::size_t i, const std::string& name, const platform::Words& caption,
                            std::string code) {
        const Vec2 at{left + static_cast<float>(i % 2) * (kWideButton.x + units(2.0f)),
                      -rowTop(static_cast<int>(i / 2))};
        platform::Image& button = option(scene, name, &card, anchors::kTopLeft, at, kWideButton, caption,
                                         [&settings, code] { settings.Choose(code); });
        button.gameObject().getComponent<platform::UiRect>()->setPivot({0.0f, 1.0f});
        settings.buttons.push_back(&button);
        return &button;
    };
    platform::Image* system = choice(0, "Language System", "", "");
    settings.systemCaption = system->gameObject().child(0).getComponent<platform::TextLabel>();
    for (std::size_t i = 0; i < languages.size(); ++i) {
        const platform::Language& language = languages[i];
        choice(i + 1, "Language " + std::string(language.code),
               platform::Words::verbatim(std::string(language.name)), std::string(language.code));
    }
    subScreenBack(scene, card, owner, "Language Back");
    root.setActive(false);
    return root.handle();
}

} // namespace

platform::ObjectHandle buildSettings(platform::Scene& scene) {
    GameObject& card = screen(scene, "Settings", {kCardWidth, cardHeight(7)});
    GameObject& root = *card.parent();
    auto& settings = root.addComponent<Settings>();
    heading(scene, "Settings Heading", card, "SETTINGS");

    GameObject& graphics = row(scene, card, "Graphics", 0, "Graphics");
    settings.gBtn = &option(scene, "Graphics Button", &graphics, anchors::kLeft, {kControlsLeft, 0.0f},
                            kOptionSize, "GRAPHICS", [&settings] { settings.Graphics(); });
    settings.pBtn = &option(scene, "Performance Button", &graphics, anchors::kLeft, {kSecondOption, 0.0f},
                            kOptionSize, "PERFORMANCE", [&settings] { settings.Performance(); });

    GameObject& controls = row(scene, card, "Controls", 1, "Controls");
    settings.pullBtn = &option(scene, "Pull Button", &controls, anchors::kLeft, {kControlsLeft, 0.0f},
                               kOptionSize, "PULL", [&settings] { settings.Pull(true); });
    settings.pushBtn = &option(scene, "Push Button", &controls, anchors::kLeft, {kSecondOption, 0.0f},
                               kOptionSize, "PUSH", [&settings] { settings.Pull(false); });

    GameObject& sensitivity = row(scene, card, "Sensitivity", 2, "Sensitivity");
    settings.senSlider = slider(scene, sensitivity, "Sensitivity Slider", 5, kSliderInner);
    arrows(scene, sensitivity, "Sensitivity", kControlsLeft, kFiveBars,
           [&settings](int s) { settings.ChangeSensitivity(s); });
    settings.senValue = &figure(scene, sensitivity, "Sensitivity Value", kValueLeft, kValueWidth);

    GameObject& difficulty = row(scene, card, "Difficulty", 3, "Difficulty");
    settings.diffSlider = slider(scene, difficulty, "Difficulty Slider", 3, kSliderInner);
    arrows(scene, difficulty, "Difficulty", kControlsLeft, kFiveBars,
           [&settings](int s) { settings.ChangeDifficulty(s); });
    settings.diffValue = &figure(scene, difficulty, "Difficulty Value", kValueLeft, kValueWidth);
    // The two readouts side by side grow alike under large text, whatever they read.
    std::vector<platform::Words> readouts{
        {"{0}/{1}", {platform::Words::number(5), platform::Words::number(5)}}};
    readouts.insert(readouts.end(), Settings::kDifficultyNames.begin(), Settings::kDifficultyNames.end());
    settings.senValue->setSizeSamples(readouts);
    settings.diffValue->setSizeSamples(readouts);

    const auto volumeRow = [&](const char* caption, int line, bool music) {
        const std::string name = caption;
        GameObject& rowObject = row(scene, card, name, line, caption);
        platform::Image& toggle = option(scene, name + " Switch", &rowObject, anchors::kLeft,
                                         {kControlsLeft, 0.0f}, kSwitch, "ON", [&settings, music] {
                                             const auto* options = OptionsManager::Instance;
                                             if (options == nullptr) {
                                                 return;
                                             }
                                             if (music) {
                                                 settings.SetMusic(!options->options.music);
                                             } else {
                                                 settings.SetSounds(!options->options.sounds);
                                             }
                                         });
        platform::TextLabel& state = *toggle.gameObject().child(0).getComponent<platform::TextLabel>();
        // The figure spans the gap between the arrows, a unit clear of each. Made before them, it
        // stands apart from the sliders' values in the rows above (labels in the same place of their
        // rows grow as one set), so the difficulty's longer words never hold a volume back.
        platform::TextLabel& volume =
            figure(scene, rowObject, name + " Volume", kVolumeLeft + kArrowSize.x + units(1.0f),
                   kVolumeWidth + units(2.0f));
        arrows(scene, rowObject, name + " Volume", kVolumeLeft, kVolumeWidth, [&settings, music](int step) {
            music ? settings.ChangeMusicVolume(step) : settings.ChangeEffectsVolume(step);
        });
        if (music) {
            settings.musicSwitch = &toggle;
            settings.musicState = &state;
            settings.musicVolumeText = &volume;
        } else {
            settings.soundsSwitch = &toggle;
            settings.soundsState = &state;
            settings.effectsVolumeText = &volume;
        }
    };
    volumeRow("Music", 4, true);
    volumeRow("Sounds", 5, false);

    // The screens beyond these settings live inside this one and take the card's place while open,
    // so that whatever closes the settings (BACK, Escape, resuming a run) closes them too.
    settings.card = card.handle();
    settings.shadow = root.child(0).handle();
    root.addComponent<StepBack>().closeInner = [&settings] { return settings.CloseOpenSubScreen(); };
    // The last row holds three buttons across, where the others hold a caption and two.
    GameObject& more = Game::SceneKit::panel(scene, "More Row", &card, anchors::kTopLeft, {0.0f, -rowTop(6)},
                                             {kCardWidth, kButtonHeight});
    const auto sub = [&](const std::string& name, const char* caption, float left,
                         platform::ObjectHandle (*build)(platform::Scene&, Settings&)) {
        const platform::ObjectHandle screenHandle = build(scene, settings);
        scene.get(screenHandle)->setParent(&root);
        settings.subScreens.push_back(screenHandle);
        button(scene, name, &more, anchors::kLeft, {left, 0.0f}, kOptionSize, caption, kMenuButton,
               kSmallSize, [&settings, screenHandle] { settings.OpenSubScreen(screenHandle); });
    };
    sub("Language Button", "LANGUAGE", kControlsLeft - units(2.0f) - kOptionSize.x, buildLanguage);
    sub("Accessibility Button", "ACCESSIBILITY", kControlsLeft, buildAccessibility);
    sub("Keys Button", "KEYS", kSecondOption, buildKeys);

    backButton(scene, "Settings Back", card, [&root] { root.setActive(false); });
    root.setActive(false);
    return root.handle();
}

void buildOptions(platform::Scene& scene) {
    scene.createObject("Options").addComponent<OptionsManager>();
}

} // namespace Menus
