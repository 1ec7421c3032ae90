// The menus of the game scene: the lobby panel with its entry buttons, the first-start screen and the
// settings screen.

#include "game/GameController.h"
#include "game/MenuKit.h"
#include "game/SampleScene.h"
#include "game/SceneKit.h"
#include "game/SceneParts.h"
#include "menus/About.h"
#include "menus/AccessibilitySettings.h"
#include "menus/FirstRunHint.h"
#include "menus/KeySettings.h"
#include "menus/Lobby.h"
#include "menus/MenuFocus.h"
#include "menus/MenuTints.h"
#include "menus/OptionsManager.h"
#include "menus/PauseMenu.h"
#include "menus/RunScreens.h"
#include "menus/Settings.h"
#include "menus/StartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "presentation/AnimateLobbyPlayer.h"

#include <algorithm>
#include <functional>
#include <string>

namespace Game {
namespace {

namespace anchors = platform::anchors;
using MenuKit::button;
using MenuKit::kBodySize;
using MenuKit::kButtonHeight;
using MenuKit::kCardTextOrder;
using MenuKit::kGoButton;
using MenuKit::kHeadingSize;
using MenuKit::kMenuButton;
using MenuKit::kSafeInset;
using MenuKit::kSecondaryText;
using MenuKit::kSmallSize;
using MenuKit::kText;
using MenuKit::kTitleSize;
using MenuKit::kUnit;
using MenuKit::option;
using MenuKit::screen;
using MenuKit::text;
using platform::GameObject;
using platform::Vec2;

const platform::Color kTitleColor{0.317f, 0.761f, 1.0f, 1.0f};
const platform::Color kMoneyColor{1.0f, 0.85f, 0.3f, 1.0f};
// The lit mark is an opaque panel of the same size laid over the bar, so this colour shows through
// only while the mark is inactive.
const platform::Color kBarOff{0.22f, 0.26f, 0.36f, 1.0f};
const platform::Color kBarLit{0.317f, 0.761f, 1.0f, 1.0f};
const platform::Color kFocusRingColor{1.0f, 0.8f, 0.22f, 1.0f};
// Above every screen, the advert card and the purchase burst included.
constexpr int kFocusRingOrder = 99;

// The entry buttons of the lobby: a row under the hint, held clear of START and of the player
// standing on the ground below, wrapping onto a second row beneath the first past five entries.
constexpr Vec2 kEntrySize{120.0f, kButtonHeight};
// Used both between neighbours in a row and between rows, so the spacing of the entries is changed
// here alone.
constexpr float kEntryGap = 2.0f * kUnit;
// Leaves kSafeInset free on both sides of a width of 720. layOutLobbyEntries divides this width to
// find how many entries fit in a row, so a larger inset can lower that number.
constexpr float kEntryRowWidth = 720.0f - 2.0f * kSafeInset;
constexpr float kEntryRowY = -140.0f;

// The settings card's rows: a label on the left, the controls on the right.
constexpr Vec2 kSettingsCard{640.0f, 660.0f};
// One button height plus a gap of one and a half units, so a control as tall as kButtonHeight
// cannot touch the row below it.
constexpr float kRowPitch = kButtonHeight + 1.5f * kUnit;
// Offsets below a top anchor are negative: the first row starts 96 under the card's top edge,
// which leaves room for the heading.
constexpr float kFirstRowTop = -96.0f;
constexpr float kLabelLeft = 4.0f * kUnit;
// The left edge shared by the controls of the settings, accessibility and keys rows. Moving it
// also changes the room for captions, since rowAnchor derives their width from it.
constexpr float kControlsLeft = 220.0f;
constexpr Vec2 kOptionSize{190.0f, kButtonHeight};
constexpr Vec2 kArrowSize{kButtonHeight, kButtonHeight};

// Rows count from 0 and go down the card: row 0 is at -96 and row 2 is at -96 minus two pitches.
// There is no upper limit here, so the card must be made tall enough for the highest row it uses.
float rowY(int row) {
    return kFirstRowTop - static_cast<float>(row) * kRowPitch;
}

// Builds an untinted strip as wide as the settings card and puts the caption at its left. Callers
// anchor their controls to the returned strip, so they give a horizontal offset and leave the
// height to the row number. The width comes from kSettingsCard, so a card using these rows needs
// that same width.
GameObject& rowAnchor(platform::Scene& scene, GameObject& card, const std::string& name, int row,
                      const std::string& caption) {
    GameObject& line = SceneKit::panel(scene, name + " Row", &card, anchors::kTopLeft, {0.0f, rowY(row)},
                                       {kSettingsCard.x, kButtonHeight});
    // The label is a child of the strip, anchored to its left middle, so the caption lines up with
    // controls that use the same anchor.
    platform::TextLabel& label =
        text(scene, name + " Label", &line, anchors::kLeft, {kLabelLeft, 0.0f}, caption, kBodySize);
    // The caption's box ends short of the controls, so large text never runs under them.
    label.gameObject().getComponent<platform::UiRect>()->setSize(
        {kControlsLeft - kLabelLeft - 2.0f * kUnit, kButtonHeight});
    return line;
}

// A slider of bars, each with a lit mark as its only child; the screen lights them.
platform::ObjectHandle slider(platform::Scene& scene, GameObject& line, const std::string& name, int bars,
                              float left) {
    // kFiveBars in buildSettings repeats this bar width and the gap below as plain numbers. Change
    // them together, or the "+" arrows no longer sit at the right distance from the bars.
    constexpr Vec2 kBar{36.0f, 24.0f};
    constexpr float kBarGap = kUnit;
    // There is one gap fewer than there are bars. Five bars take 5 * 36 plus four gaps, and the
    // last bar ends exactly at the right edge of the strip.
    GameObject& strip = SceneKit::panel(scene, name, &line, anchors::kLeft, {left, 0.0f},
                                        {bars * (kBar.x + kBarGap) - kBarGap, kBar.y});
    // Bars are made from left to right, so a child's index in the strip equals its position on the
    // scale.
    for (int i = 0; i < bars; ++i) {
        GameObject& bar = SceneKit::panel(scene, name + " Bar " + std::to_string(i), &strip, anchors::kLeft,
                                          {i * (kBar.x + kBarGap), 0.0f}, kBar, &kBarOff, kCardTextOrder);
        // Drawn one order above its bar. With equal orders the lit colour would have no fixed
        // place over the unlit one.
        GameObject& lit = SceneKit::panel(scene, name + " Lit " + std::to_string(i), &bar, anchors::kCenter,
                                          {}, kBar, &kBarLit, kCardTextOrder + 1);
        // The marks start unlit, so the slider shows no value until the owning screen turns some
        // of them on.
        lit.setActive(false);
    }
    // The caller keeps the strip, from which the bars and their marks can be reached as children
    // and grandchildren.
    return strip.handle();
}

// A value row: "-" and "+" arrows round a slider or a number.
void arrows(platform::Scene& scene, GameObject& line, const std::string& name, float width,
            const std::function<void(int)>& change) {
    // The callback is copied into the button. The parameter is a reference to a temporary made at
    // the call, which is gone long before the first press. The buttons pass a step of -1 or 1, not
    // a new value, so limits are left to the receiver.
    MenuKit::button(scene, name + " Down", &line, anchors::kLeft, {kControlsLeft, 0.0f}, kArrowSize, "-",
                    kMenuButton, kHeadingSize, [change] { change(-1); });
    // Works out as kArrowInner plus the width plus two units, which leaves the same gap on both
    // sides of whatever stands between the arrows.
    MenuKit::button(scene, name + " Up", &line, anchors::kLeft,
                    {kControlsLeft + kArrowSize.x + 2.0f * kUnit + width + 2.0f * kUnit, 0.0f}, kArrowSize,
                    "+", kMenuButton, kHeadingSize, [change] { change(1); });
}

// Where the space between the arrows begins: past the "-" button and a gap of two units. The
// sliders are placed here, and it has to agree with the offsets used in arrows.
constexpr float kArrowInner = kControlsLeft + kArrowSize.x + 2.0f * kUnit;

// The box has a fixed width of 80 with centred text, so the number stays in the middle between its
// arrows when it changes from three digits to two or one. The "100%" is a starting text, and the
// caller hands the label on to be updated.
platform::TextLabel& percent(platform::Scene& scene, GameObject& line, const std::string& name, float left) {
    platform::TextLabel& label = text(scene, name, &line, anchors::kLeft, {left, 0.0f}, "100%", kBodySize);
    label.gameObject().getComponent<platform::UiRect>()->setSize({80.0f, kButtonHeight});
    label.setAlignment(platform::TextAlignment::Center);
    return label;
}

// BACK hides the whole screen object and destroys nothing, so the same screen can be opened again.
// The handler keeps a reference to that object, which must live as long as the button. Callers
// pass the card's own parent, so the button sits beneath the object it hides.
void closeButton(platform::Scene& scene, GameObject& card, GameObject& screenObject,
                 const std::string& name) {
    MenuKit::button(scene, name, &card, anchors::kBottom, {0.0f, 3.0f * kUnit}, {220.0f, kButtonHeight},
                    "BACK", kMenuButton, kBodySize, [&screenObject] { screenObject.setActive(false); });
}

// BACK on a screen opened from the settings: the settings card again.
void subScreenBack(platform::Scene& scene, GameObject& card, Menus::Settings& owner,
                   const std::string& name) {
    // Goes through the owner instead of hiding the screen directly, because the settings card was
    // replaced by this screen and has to come back at the same time.
    MenuKit::button(scene, name, &card, anchors::kBottom, {0.0f, 3.0f * kUnit}, {220.0f, kButtonHeight},
                    "BACK", kMenuButton, kBodySize, [&owner] { owner.CloseSubScreens(); });
}

} // namespace

// Builds the lobby as one object that fills the screen, with its texts and figure as children, and
// gives the Lobby component pointers to the parts it updates. The entries panel is returned empty:
// addLobbyEntry fills it, and layOutLobbyEntries places the buttons afterwards.
LobbyParts buildLobby(platform::Scene& scene) {
    GameObject& lobby = scene.createObject("Lobby");
    lobby.addComponent<platform::UiRect>().setFillsParent(true);
    auto& panel = lobby.addComponent<Menus::Lobby>();

    platform::TextLabel& title =
        text(scene, "Title", &lobby, anchors::kCenter, {0.0f, 175.0f}, "SKYFLING", kTitleSize, kTitleColor);
    title.setBold(true);
    text(scene, "Hint", &lobby, anchors::kCenter, {0.0f, -65.0f},
         "Press START, then drag and release to fling", kBodySize, kSecondaryText);

    // The figure is drawn at half scale: the lobby animation squashes it to a quarter and back.
    GameObject& figure =
        SceneKit::panel(scene, "Lobby Player", &lobby, anchors::kCenter, {0.0f, 40.0f}, {280.0f, 280.0f});
    // Halves the 280 box to a drawn size of 140. Centred at 40 it reaches from -30 to 110, which
    // keeps it between the hint at -65 and the title at 175.
    figure.setLocalScale({0.5f, 0.5f});
    auto& shape = figure.addComponent<platform::Image>(platform::SpriteId::Circle);
    shape.setSortOrder(kCardTextOrder);
    figure.addComponent<AnimateLobbyPlayer>();
    // A child of the figure that fills its rectangle, so the face takes on the scale the animation
    // gives to the figure.
    GameObject& face = scene.createObject("Lobby Face", &figure);
    face.addComponent<platform::UiRect>().setFillsParent(true);
    // Starts without a sprite. The Lobby component receives this image as extraSprite below.
    auto& faceImage = face.addComponent<platform::Image>(platform::SpriteId::None);
    // One order above the circle, or the face could end up hidden behind it.
    faceImage.setSortOrder(kCardTextOrder + 1);
    faceImage.setColor({0.05f, 0.05f, 0.1f, 1.0f});

    // Level and money in the top-left corner of the safe area.
    panel.levelText = &text(scene, "Level Text", &lobby, anchors::kTopLeft, {kSafeInset, -kSafeInset},
                            "lvl 1", kHeadingSize);
    panel.levelText->setBold(true);
    // Placed 1.4 heading sizes below the level text, so the two lines stay apart if the heading
    // size changes.
    panel.moneyText = &text(scene, "Money Text", &lobby, anchors::kTopLeft,
                            {kSafeInset, -kSafeInset - kHeadingSize * 1.4f}, "$0", kBodySize, kMoneyColor);
    panel.playerSprite = &shape;
    panel.extraSprite = &faceImage;

    // This panel should hold entry buttons and nothing else, because layOutLobbyEntries counts and
    // moves its children without checking what they are.
    GameObject& entries = SceneKit::panel(scene, "Lobby Entries", &lobby, anchors::kCenter,
                                          {0.0f, kEntryRowY}, {kEntryRowWidth, kButtonHeight});
    return {lobby, entries};
}

// New entries are created at the same spot, so they lie on top of one another until
// layOutLobbyEntries has run. The order of the calls becomes the order in the row.
GameObject& addLobbyEntry(platform::Scene& scene, GameObject& entries, const std::string& name,
                          const std::string& caption, std::function<void()> onClick) {
    return MenuKit::button(scene, name, &entries, anchors::kTop, {}, kEntrySize, caption, kMenuButton,
                           kSmallSize, std::move(onClick));
}

// Call this once the last entry has been added. Offsets are computed afresh from each child's
// index, so a second call after adding more entries gives a correct spread again. With no entries
// the loop does not run.
void layOutLobbyEntries(GameObject& entries) {
    const int count = static_cast<int>(entries.childCount());
    // A row of n entries has n - 1 gaps, so adding one gap to the row width lets it be divided by
    // entry plus gap. The minimum of 1 keeps the divisions by perRow below from dividing by zero
    // if the row became narrower than an entry.
    const int perRow =
        std::max(1, static_cast<int>((kEntryRowWidth + kEntryGap) / (kEntrySize.x + kEntryGap)));
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // The last row may be short. With seven entries and five to a row, row 1 has min(5, 7 - 5)
        // = 2, and it is centred by that count.
        const int inRow = std::min(perRow, count - row * perRow);
        // Counts columns from the middle of the row. Five entries get -2, -1, 0, 1 and 2, while a
        // row of two gets -0.5 and 0.5, so rows with odd and even counts are both centred.
        const float column = static_cast<float>(i % perRow) - static_cast<float>(inRow - 1) * 0.5f;
        entries.child(static_cast<std::size_t>(i))
            .getComponent<platform::UiRect>()
            ->setOffset(
                {column * (kEntrySize.x + kEntryGap), static_cast<float>(row) * (kButtonHeight + kEntryGap)});
    }
}

// Builds the welcome screen with its two questions and a CONTINUE button, and wires the buttons to
// the StartGame component on the root. Unlike the settings and about screens, the root is not
// hidden before it is returned.
platform::ObjectHandle buildFirstStart(platform::Scene& scene, GameObject& lobby) {
    GameObject& card = screen(scene, "First Start", {640.0f, 500.0f});
    // The component goes on the card's parent, and that parent's handle is returned, so switching
    // it on or off takes in the card and everything else under the screen.
    GameObject& root = *card.parent();
    auto& first = root.addComponent<Menus::StartGame>();
    first.defaultUI = lobby.handle();
    text(scene, "First Start Heading", &card, anchors::kTop, {0.0f, -3.0f * kUnit}, "WELCOME", kHeadingSize)
        .setBold(true);
    text(scene, "Graphics Question", &card, anchors::kTop, {0.0f, -90.0f}, "How should the game look?",
         kBodySize, kSecondaryText);
    // Options are 190 wide, so offsets of -105 and 105 leave a gap of 20 between the pair. The
    // word passed on press is a key that StartGame has to recognise; it is separate from the
    // caption, which can be reworded freely.
    first.gBtn = &option(scene, "First Graphics", &card, anchors::kTop, {-105.0f, -130.0f}, kOptionSize,
                         "GRAPHICS", [&first] { first.SelectButton("grap"); });
    first.pBtn = &option(scene, "First Performance", &card, anchors::kTop, {105.0f, -130.0f}, kOptionSize,
                         "PERFORMANCE", [&first] { first.SelectButton("perf"); });
    text(scene, "Controls Question", &card, anchors::kTop, {0.0f, -230.0f}, "Which way do you fling?",
         kBodySize, kSecondaryText);
    first.pullBtn = &option(scene, "First Pull", &card, anchors::kTop, {-105.0f, -270.0f}, kOptionSize,
                            "PULL", [&first] { first.SelectControls("pull"); });
    first.pushBtn = &option(scene, "First Push", &card, anchors::kTop, {105.0f, -270.0f}, kOptionSize, "PUSH",
                            [&first] { first.SelectControls("push"); });
    text(scene, "Controls Help", &card, anchors::kTop, {0.0f, -340.0f},
         "PULL: drag back, like a slingshot\nPUSH: drag the way you want to fly", kSmallSize, kSecondaryText);
    first.startBtn = &option(scene, "First Continue", &card, anchors::kBottom, {0.0f, 3.0f * kUnit},
                             {260.0f, kButtonHeight}, "CONTINUE", [&first] { first.GoToLobby(); });
    // Dim until a graphics mode is chosen, which is when continuing becomes possible.
    first.startBtn->setColor(Menus::kUnchosen);
    return root.handle();
}

// The accessibility screen: a row of choices for each option, the chosen one bright.
platform::ObjectHandle buildAccessibility(platform::Scene& scene, Menus::Settings& owner) {
    // As wide as the settings card because rowAnchor sizes its rows from that width. The height is
    // its own, since there are four rows here.
    GameObject& card = screen(scene, "Accessibility", {kSettingsCard.x, 460.0f});
    GameObject& root = *card.parent();
    auto& settings = root.addComponent<Menus::AccessibilitySettings>();
    text(scene, "Accessibility Heading", &card, anchors::kTop, {0.0f, -3.0f * kUnit}, "ACCESSIBILITY",
         kHeadingSize)
        .setBold(true);
    // Choices side by side from the controls' column, as wide as three fit in the row.
    const auto choices = [&](const std::string& name, int row, const std::string& caption,
                             const std::vector<std::string>& words, auto* buttons, auto choose) {
        // The buttons go into the caller's array by index, so it needs room for as many entries as
        // there are words. The same index is passed to the setter, which makes the order of the
        // words part of the meaning.
        GameObject& line = rowAnchor(scene, card, name, row, caption);
        // Three choices of 126 from 220 on end at 598 plus two gaps, which has to stay inside the
        // card's 640. With two choices there is room for the normal option width.
        const float width = words.size() == 3 ? 126.0f : kOptionSize.x;
        for (std::size_t i = 0; i < words.size(); ++i) {
            (*buttons)[i] = &option(scene, name + " " + words[i], &line, anchors::kLeft,
                                    {kControlsLeft + static_cast<float>(i) * (width + 2.0f * kUnit), 0.0f},
                                    {width, kButtonHeight}, words[i], [choose, i] { choose(i); });
        }
    };
    using Game::EffectLevel;
    // The button index is cast straight to EffectLevel, so these words must stand in the order of
    // the enum's values. Swapping two words would make a button set the other one's level.
    choices("Shake", 0, "Screen shake", {"FULL", "REDUCED", "OFF"}, &settings.shakeButtons,
            [&settings](std::size_t i) { settings.SetShake(static_cast<EffectLevel>(i)); });
    choices("Flashing", 1, "Flashing", {"FULL", "REDUCED", "OFF"}, &settings.flashButtons,
            [&settings](std::size_t i) { settings.SetFlashing(static_cast<EffectLevel>(i)); });
    // Index 1, the second word, turns the colour-safe palette on, and index 0 turns it off.
    choices("Palette", 2, "Enemy colours", {"STANDARD", "COLOUR-SAFE"}, &settings.paletteButtons,
            [&settings](std::size_t i) { settings.SetColourSafe(i == 1); });
    // Cast by index like the effect levels: the words follow the order of the TextSize values.
    choices("Text Size", 3, "Text size", {"NORMAL", "LARGE"}, &settings.textButtons,
            [&settings](std::size_t i) { settings.SetTextSize(static_cast<Game::TextSize>(i)); });
    subScreenBack(scene, card, owner, "Accessibility Back");
    // Hidden on its own account as well as with the settings, so opening the settings does not
    // show this screen over their card.
    root.setActive(false);
    return root.handle();
}

// The keys screen: each keyboard action with its key on a button that waits for a new one.
platform::ObjectHandle buildKeys(platform::Scene& scene, Menus::Settings& owner) {
    GameObject& card = screen(scene, "Keys", {kSettingsCard.x, 440.0f});
    GameObject& root = *card.parent();
    auto& keys = root.addComponent<Menus::KeySettings>();
    text(scene, "Keys Heading", &card, anchors::kTop, {0.0f, -3.0f * kUnit}, "KEYS", kHeadingSize)
        .setBold(true);
    // Needs a word for each index below KeySettings::kActions, in the order that KeySettings
    // numbers its actions. The loop runs to kActions and does not look at the length of this
    // array.
    const char* const actions[] = {"Auto-bounce", "Pause", "Fullscreen"};
    for (int action = 0; action < Menus::KeySettings::kActions; ++action) {
        const std::string name = std::string(actions[action]) + " Key";
        GameObject& line = rowAnchor(scene, card, name, action, actions[action]);
        // As wide as two options and the gap between them, so its right edge matches the paired
        // buttons on the settings card. The caption starts empty and is filled through the label
        // stored below.
        platform::Image& plate = option(scene, name + " Button", &line, anchors::kLeft, {kControlsLeft, 0.0f},
                                        {kOptionSize.x + 2.0f * kUnit + kOptionSize.x, kButtonHeight}, "",
                                        [&keys, action] { keys.Listen(action); });
        // The caption is the button's first child. If option gave its button another child ahead
        // of the label, this would no longer find the text.
        keys.keyCaptions[static_cast<std::size_t>(action)] =
            plate.gameObject().child(0).getComponent<platform::TextLabel>();
    }
    // Takes row 3, the one after the three action rows 0 to 2. Another action would need this row
    // number raised and the card made taller.
    keys.notice =
        &text(scene, "Keys Notice", &card, anchors::kTop, {0.0f, rowY(3)}, "", kSmallSize, kSecondaryText);
    keys.notice->gameObject().getComponent<platform::UiRect>()->setSize(
        {kSettingsCard.x - 8.0f * kUnit, kButtonHeight});
    subScreenBack(scene, card, owner, "Keys Back");
    root.setActive(false);
    return root.handle();
}

// Builds the card row by row, numbered 0 to 6, and stores the controls in the Settings component
// so that it can show their state. The accessibility and keys screens are built here too, because
// they need that component as their owner. The whole screen is returned hidden.
platform::ObjectHandle buildSettings(platform::Scene& scene) {
    GameObject& card = screen(scene, "Settings", kSettingsCard);
    GameObject& root = *card.parent();
    auto& settings = root.addComponent<Menus::Settings>();
    text(scene, "Settings Heading", &card, anchors::kTop, {0.0f, -3.0f * kUnit}, "SETTINGS", kHeadingSize)
        .setBold(true);

    GameObject& graphics = rowAnchor(scene, card, "Graphics", 0, "Graphics");
    settings.gBtn = &option(scene, "Graphics Button", &graphics, anchors::kLeft, {kControlsLeft, 0.0f},
                            kOptionSize, "GRAPHICS", [&settings] { settings.Graphics(); });
    settings.pBtn = &option(scene, "Performance Button", &graphics, anchors::kLeft,
                            {kControlsLeft + kOptionSize.x + 2.0f * kUnit, 0.0f}, kOptionSize, "PERFORMANCE",
                            [&settings] { settings.Performance(); });

    GameObject& controls = rowAnchor(scene, card, "Controls", 1, "Controls");
    settings.pullBtn = &option(scene, "Pull Button", &controls, anchors::kLeft, {kControlsLeft, 0.0f},
                               kOptionSize, "PULL", [&settings] { settings.Pull(true); });
    settings.pushBtn = &option(scene, "Push Button", &controls, anchors::kLeft,
                               {kControlsLeft + kOptionSize.x + 2.0f * kUnit, 0.0f}, kOptionSize, "PUSH",
                               [&settings] { settings.Pull(false); });

    // Five bars of 36 and four gaps, the width slider computes for its five-bar strip.
    constexpr float kFiveBars = 5 * 36.0f + 4 * kUnit;
    GameObject& sensitivity = rowAnchor(scene, card, "Sensitivity", 2, "Sensitivity");
    settings.senSlider = slider(scene, sensitivity, "Sensitivity Slider", 5, kArrowInner);
    arrows(scene, sensitivity, "Sensitivity", kFiveBars,
           [&settings](int s) { settings.ChangeSensitivity(s); });

    GameObject& difficulty = rowAnchor(scene, card, "Difficulty", 3, "Difficulty");
    settings.diffSlider = slider(scene, difficulty, "Difficulty Slider", 3, kArrowInner);
    // This slider has three bars, yet the arrows get the five-bar width, so the "+" lines up with
    // the one in the sensitivity row above.
    arrows(scene, difficulty, "Difficulty", kFiveBars, [&settings](int s) { settings.ChangeDifficulty(s); });

    // Music and sounds: a switch showing ON or OFF, then the volume.
    constexpr Vec2 kSwitch{90.0f, kButtonHeight};
    constexpr float kVolumeLeft = kControlsLeft + kSwitch.x + 4.0f * kUnit;
    constexpr float kPercentWidth = 80.0f;
    // One builder for both rows. The music flag picks the setters that the buttons call and the
    // fields that receive the controls. The handlers copy the flag, because this parameter is gone
    // once the row is built.
    const auto volumeRow = [&](const std::string& name, int row, bool music) {
        GameObject& line = rowAnchor(scene, card, name, row, name);
        platform::Image& toggle = option(scene, name + " Switch", &line, anchors::kLeft,
                                         {kControlsLeft, 0.0f}, kSwitch, "ON", [&settings, music] {
                                             // The current value is read at the moment of the
                                             // press and its opposite is passed on, so the switch
                                             // keeps no state of its own that could drift from the
                                             // options. Without an options manager the press does
                                             // nothing.
                                             const auto* options = Menus::OptionsManager::Instance;
                                             if (options == nullptr) {
                                                 return;
                                             }
                                             if (music) {
                                                 settings.SetMusic(!options->options.music);
                                             } else {
                                                 settings.SetSounds(!options->options.sounds);
                                             }
                                         });
        // The label inside the switch is kept separately from its plate, so that the word and the
        // plate's look can both follow the setting.
        platform::TextLabel& state = *toggle.gameObject().child(0).getComponent<platform::TextLabel>();
        MenuKit::button(scene, name + " Volume Down", &line, anchors::kLeft, {kVolumeLeft, 0.0f}, kArrowSize,
                        "-", kMenuButton, kHeadingSize, [&settings, music] {
                            music ? settings.ChangeMusicVolume(-1) : settings.ChangeEffectsVolume(-1);
                        });
        // The number starts one unit after the "-" arrow and is 80 wide, and the "+" follows one
        // more unit on. kPercentWidth has to match the width set in percent.
        platform::TextLabel& volume =
            percent(scene, line, name + " Volume", kVolumeLeft + kArrowSize.x + kUnit);
        MenuKit::button(scene, name + " Volume Up", &line, anchors::kLeft,
                        {kVolumeLeft + kArrowSize.x + 2.0f * kUnit + kPercentWidth, 0.0f}, kArrowSize, "+",
                        kMenuButton, kHeadingSize, [&settings, music] {
                            music ? settings.ChangeMusicVolume(1) : settings.ChangeEffectsVolume(1);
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
    // Found by position: the first child of the root is taken to be the shadow. It is read before
    // the further screens are put under the same root.
    settings.shadow = root.child(0).handle();
    GameObject& more = rowAnchor(scene, card, "More", 6, "More");
    const auto sub = [&](const std::string& name, const std::string& caption, float left,
                         platform::ObjectHandle (*build)(platform::Scene&, Menus::Settings&)) {
        // The sub-screen is built as a screen of its own and then moved under the settings root.
        // The button keeps a copy of its handle, since the local one ends with this call.
        const platform::ObjectHandle screenHandle = build(scene, settings);
        scene.get(screenHandle)->setParent(&root);
        settings.subScreens.push_back(screenHandle);
        MenuKit::button(scene, name, &more, anchors::kLeft, {left, 0.0f}, kOptionSize, caption, kMenuButton,
                        kSmallSize, [&settings, screenHandle] { settings.OpenSubScreen(screenHandle); });
    };
    sub("Accessibility Button", "ACCESSIBILITY", kControlsLeft, buildAccessibility);
    sub("Keys Button", "KEYS", kControlsLeft + kOptionSize.x + 2.0f * kUnit, buildKeys);

    closeButton(scene, card, root, "Settings Back");
    root.setActive(false);
    return root.handle();
}

platform::ObjectHandle buildAbout(platform::Scene& scene) {
    GameObject& card = screen(scene, "About", {560.0f, 440.0f});
    GameObject& root = *card.parent();
    auto& about = root.addComponent<Menus::About>();
    std::string error;
    // The links are read from links.txt beside the layout file. A failed load is logged and the
    // screen is still built, so a missing or bad file does not stop the menus from being made.
    about.links = Menus::AboutLinks::load(defaultLayoutFile().parent_path() / "links.txt", error);
    if (!error.empty()) {
        platform::log(error);
    }
    text(scene, "About Heading", &card, anchors::kTop, {0.0f, -3.0f * kUnit}, "ABOUT", kHeadingSize)
        .setBold(true);
    text(scene, "About Text", &card, anchors::kTop, {0.0f, -80.0f},
         "Fling the shape, bounce on enemies,\nkeep the combo going.", kBodySize, kSecondaryText)
        .setAlignment(platform::TextAlignment::Center);
    constexpr Vec2 kLink{300.0f, kButtonHeight};
    constexpr float kPitch = kButtonHeight + 2.0f * kUnit;
    MenuKit::button(scene, "Videos Link", &card, anchors::kTop, {0.0f, -150.0f}, kLink, "VIDEOS", kMenuButton,
                    kBodySize, [&about] { about.Youtube(); });
    MenuKit::button(scene, "Profile Link", &card, anchors::kTop, {0.0f, -150.0f - kPitch}, kLink, "PROFILE",
                    kMenuButton, kBodySize, [&about] { about.Twitter(); });
    MenuKit::button(scene, "Chat Link", &card, anchors::kTop, {0.0f, -150.0f - 2.0f * kPitch}, kLink,
                    "CHAT SERVER", kMenuButton, kBodySize, [&about] { about.Discord(); });
    closeButton(scene, card, root, "About Back");
    root.setActive(false);
    return root.handle();
}

// The music and sounds switches look the manager up through OptionsManager::Instance.
// buildInterface makes this object before it builds the settings.
void buildOptions(platform::Scene& scene) {
    scene.createObject("Options").addComponent<Menus::OptionsManager>();
}

// Builds the pause overlay and the quit question, and ties both to one PauseMenu. The settings and
// first-start screens must exist already, because their handles are stored here. The quit dialog
// is added to the end of menuScreens, so the place of this call among the other additions decides
// where the dialog stacks.
void buildPause(platform::Scene& scene, Menus::RunScreens& screens, platform::ObjectHandle settings,
                platform::ObjectHandle firstStart) {
    GameObject& card = screen(scene, "Pause", {420.0f, 330.0f});
    GameObject& root = *card.parent();
    // The component sits on an object of its own, outside the overlay, so hiding the overlay does
    // not switch off the code that has to show it again.
    auto& pause = scene.createObject("Pause Menu").addComponent<Menus::PauseMenu>();
    pause.overlay = root.handle();
    pause.card = card.handle();
    pause.settings = settings;
    pause.firstStart = firstStart;
    pause.screens = &screens;
    text(scene, "Pause Heading", &card, anchors::kTop, {0.0f, -3.0f * kUnit}, "PAUSED", kHeadingSize)
        .setBold(true);
    constexpr Vec2 kSize{300.0f, kButtonHeight};
    constexpr float kPitch = kButtonHeight + 2.0f * kUnit;
    MenuKit::button(scene, "Resume Button", &card, anchors::kTop, {0.0f, -96.0f}, kSize, "RESUME", kGoButton,
                    kBodySize, [&pause] { pause.Resume(); });
    MenuKit::button(scene, "Pause Settings Button", &card, anchors::kTop, {0.0f, -96.0f - kPitch}, kSize,
                    "SETTINGS", kMenuButton, kBodySize, [&pause] { pause.OpenSettings(); });
    MenuKit::button(scene, "Quit To Lobby Button", &card, anchors::kTop, {0.0f, -96.0f - 2.0f * kPitch},
                    kSize, "QUIT TO LOBBY", kMenuButton, kBodySize, [&pause] { pause.QuitToLobby(); });
    root.setActive(false);

    GameObject& question = screen(scene, "Quit Dialog", {480.0f, 240.0f});
    GameObject& dialog = *question.parent();
    pause.quitDialog = dialog.handle();
    text(scene, "Quit Question", &question, anchors::kTop, {0.0f, -4.0f * kUnit}, "Quit Skyfling?",
         kHeadingSize)
        .setBold(true);
    constexpr Vec2 kChoice{180.0f, kButtonHeight};
    // The two choices are 180 wide and sit at -100 and 100, which leaves 20 between them. STAY
    // just hides the dialog by its handle, while QUIT goes through the PauseMenu.
    MenuKit::button(scene, "Stay Button", &question, anchors::kBottom, {-100.0f, 4.0f * kUnit}, kChoice,
                    "STAY", kGoButton, kBodySize,
                    [&scene, handle = dialog.handle()] { scene.setActive(handle, false); });
    MenuKit::button(scene, "Quit Button", &question, anchors::kBottom, {100.0f, 4.0f * kUnit}, kChoice,
                    "QUIT", kMenuButton, kBodySize, [&pause] { pause.Quit(); });
    dialog.setActive(false);
    // Above everything else in the lobby, the first start included.
    screens.menuScreens.push_back(dialog.handle());
}

void buildMenuFocus(platform::Scene& scene, Menus::RunScreens& screens) {
    GameObject& holder = scene.createObject("Menu Focus");
    auto& focus = holder.addComponent<Menus::MenuFocus>();
    focus.screens = &screens;
    // Where a screen's focus starts: the button that goes on, or the safe answer to a question.
    for (const char* name : {"Start Button", "Resume Button", "Stay Button", "Cancel"}) {
        if (const GameObject* button = scene.find(name)) {
            focus.preferred.push_back(button->handle());
        }
    }
    // A warm gold that stands out on the dark cards, the light option plates and the sky alike.
    GameObject& ring = scene.createObject("Focus Ring");
    // With no parent and a bottom-left anchor, its offset counts from the corner of the screen, so
    // the ring can be placed over a button on whichever screen is up. The size of 100 by 100 is a
    // starting value.
    ring.addComponent<platform::UiRect>(anchors::kBottomLeft, Vec2{}, Vec2{100.0f, 100.0f});
    auto& image = ring.addComponent<platform::Image>(platform::SpriteId::FocusRing);
    image.setColor(kFocusRingColor);
    image.setSortOrder(kFocusRingOrder);
    // Hidden at the start. MenuFocus gets the image and through it can reach the object to show
    // and move the ring.
    ring.setActive(false);
    focus.ring = &image;
}

// Creates the hint as a label in the world instead of on the interface, so its size of 0.55 is in
// world units and not comparable with the menu text sizes.
void buildFirstRunHint(platform::Scene& scene) {
    GameObject& hint = scene.createObject("First Run Hint");
    auto& label = hint.addComponent<platform::TextLabel>(Menus::FirstRunHint::kTouchWords, 0.55f);
    label.setWorldSpace(true);
    label.setBold(true);
    label.setColor(kText);
    label.setSortOrder(40);
    // The label alone is disabled. The object stays active with the FirstRunHint component on it,
    // which holds the label and can enable it when the hint is due.
    label.setEnabled(false);
    hint.addComponent<Menus::FirstRunHint>().label = &label;
}

} // namespace Game
