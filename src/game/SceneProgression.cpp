// The lobby's entries to the long-term progress: the kill-event panel and the STATS button, and the
// statistics screen with its confirmation before everything is erased.

#include "game/SceneParts.h"
#include "menus/MenuScreens.h"
#include "menus/SceneKit.h"
#include "menus/StepBack.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "progression/EventScript.h"
#include "progression/Stats.h"
#include "save/Colors.h"

namespace Game {
namespace {

namespace anchors = platform::anchors;
using platform::GameObject;
using platform::TextLabel;
using platform::Vec2;
using SceneKit::kBody;
using SceneKit::kCardOrder;
using SceneKit::kHeading;
using SceneKit::kSecondary;
using SceneKit::kSmall;
using SceneKit::kUnit;

// The erase question stacks around this number: its veil at 62, its card at 64 and its text at 65.
// It has to stay above the orders used with kCardOrder, or the statistics would show through the
// question.
constexpr int kDialogOrder = 64;

const platform::Color kStatsVeil{0.02f, 0.02f, 0.07f, 0.8f};
const platform::Color kBackColor{0.3f, 0.45f, 0.9f, 1.0f};
const platform::Color kEraseColor{0.85f, 0.22f, 0.24f, 1.0f};

// The panel only lays out the pieces; EventScript, added last, is handed the figure's label, the
// bar and the hint, so all three have to exist before it is wired.
void buildEventPanel(platform::Scene& scene, GameObject& lobby) {
    GameObject& panel = SceneKit::panel(scene, "Kill Event", &lobby, anchors::kTopRight,
                                        {-4.0f * kUnit, -4.0f * kUnit}, {420.0f, 110.0f});
    SceneKit::textLine(scene, "Event Caption", panel, anchors::kTop, {}, "KILL EVENT", kSmall, 420.0f)
        .setColor(kSecondary);
    const platform::Color back{0.0f, 0.0f, 0.0f, 0.45f};
    GameObject& frame = SceneKit::panel(scene, "Event Bar Back", &panel, anchors::kTop, {0.0f, -4.0f * kUnit},
                                        {420.0f, 18.0f}, &back, kCardOrder + 1);
    const platform::Color fill = Player::Colors::pink.Color().toPlatform();
    // The fill starts 3 in from the frame's left edge and is 414 wide, so at full width 3 + 414
    // leaves the same rim of 3 at the right of the 420 frame.
    GameObject& bar = SceneKit::panel(scene, "Event Bar", &frame, anchors::kLeft, {3.0f, 0.0f},
                                      {414.0f, 12.0f}, &fill, kCardOrder + 2);
    TextLabel& progress = SceneKit::textLine(scene, "Event Progress", panel, anchors::kTop,
                                             {0.0f, -7.0f * kUnit}, "", kBody, 420.0f);
    progress.setBold(true);
    // Just under the figure's line, so that neither runs into the other when the text is large.
    TextLabel& hint = SceneKit::textLine(scene, "Event Hint", panel, anchors::kTop, {0.0f, -11.5f * kUnit},
                                         "Hit enemies in any run to unlock a new face", kSmall, 420.0f);
    hint.setColor(kSecondary);
    auto& event = panel.addComponent<EventScript>();
    event.progress = &progress;
    event.progressBar = bar.handle();
    event.unlockText = hint.gameObject().handle();
}

// One row of the statistics: its name on the left, the number on the right.
TextLabel& statRow(platform::Scene& scene, GameObject& card, const char* name, int row) {
    // Rows step down by 7 units from 16 below the card's top: row 0 lies at -16 units, row 4 at
    // -(16 + 28) = -44.
    const float y = -(16.0f + 7.0f * static_cast<float>(row)) * kUnit;
    TextLabel& caption = SceneKit::textLine(scene, std::string(name), card, anchors::kTopLeft,
                                            {8.0f * kUnit, y}, name, kBody, 280.0f);
    caption.setColor(kSecondary);
    // With the pivot at the left edge and mid-height, y marks the middle of the line. The value
    // below uses the right edge with the same mid-height, so the two stay level and each grows
    // inwards from its margin.
    caption.gameObject().getComponent<platform::UiRect>()->setPivot({0.0f, 0.5f});
    // The number starts at 0, so the row is never blank before Stats writes to it.
    TextLabel& value = SceneKit::textLine(scene, std::string(name) + " Value", card, anchors::kTopRight,
                                          {-8.0f * kUnit, y}, platform::Words::number(0), kBody, 280.0f);
    value.setBold(true);
    value.gameObject().getComponent<platform::UiRect>()->setPivot({1.0f, 0.5f});
    return value;
}

// The question before the erase; while it is up the statistics buttons give way to its own.
void buildConfirmation(platform::Scene& scene, GameObject& screen, GameObject& buttons, Stats& stats) {
    // A second veil dims the statistics behind the question.
    GameObject& layer = scene.createObject("Erase Confirmation", &screen);
    // The layer hangs from the screen and not from the card, so filling its parent lets the veil
    // cover the whole screen.
    layer.addComponent<platform::UiRect>().setFillsParent(true);
    auto& veil = layer.addComponent<platform::Image>();
    veil.setColor(kStatsVeil);
    veil.setSortOrder(kDialogOrder - 2);
    GameObject& dialog = SceneKit::card(scene, "Erase Question Card", &layer, anchors::kCenter, {},
                                        {620.0f, 250.0f}, kDialogOrder);
    SceneKit::textLine(scene, "Erase Question", dialog, anchors::kTop, {0.0f, -6.0f * kUnit},
                       "Erase all progress? This cannot be undone", kBody, 580.0f, kDialogOrder + 1)
        .setBold(true);
    // The listener holds stats by reference, so Stats must live as long as this button; both sit
    // under the same statistics screen.
    SceneKit::button(scene, "Erase", &dialog, anchors::kBottomLeft, {5.0f * kUnit, 4.0f * kUnit},
                     {220.0f, 64.0f}, "ERASE", kEraseColor, [&stats] { stats.DeleteStats(); });
    // Despite its name this handle is the whole layer, so switching it takes the veil along with
    // the card.
    const platform::ObjectHandle dialogHandle = layer.handle();
    const platform::ObjectHandle buttonsHandle = buttons.handle();
    // One closure serves both the Cancel button and Escape, so the two ways out cannot drift
    // apart.
    const auto cancel = [&scene, dialogHandle, buttonsHandle] {
        scene.setActive(dialogHandle, false);
        scene.setActive(buttonsHandle, true);
    };
    SceneKit::button(scene, "Cancel", &dialog, anchors::kBottomRight, {-5.0f * kUnit, 4.0f * kUnit},
                     {220.0f, 64.0f}, "CANCEL", kBackColor, cancel);
    // Escape answers the question as Cancel does, and leaves the statistics up.
    screen.addComponent<Menus::StepBack>().closeInner = [&scene, dialogHandle, cancel] {
        // The result tells whether a question was closed: false when the layer is gone or already
        // hidden, which leaves the step back to the screen itself.
        const GameObject* question = scene.get(dialogHandle);
        if (question == nullptr || !question->activeSelf()) {
            return false;
        }
        cancel();
        return true;
    };
    // The mirror image of cancel: the buttons and the question swap places, so one of them is up
    // at a time. BACK is in the hidden group too, so it cannot close the screen under an open
    // question.
    SceneKit::button(scene, "Erase All", &buttons, anchors::kBottomRight, {-5.0f * kUnit, 4.0f * kUnit},
                     {300.0f, 64.0f}, "ERASE ALL", kEraseColor, [&scene, dialogHandle, buttonsHandle] {
                         scene.setActive(buttonsHandle, false);
                         scene.setActive(dialogHandle, true);
                     });
    // Hidden only once it is built, to match the buttons, which start out active.
    layer.setActive(false);
}

GameObject& buildStatsScreen(platform::Scene& scene) {
    GameObject& screen = scene.createObject("Statistics");
    screen.addComponent<platform::UiRect>().setFillsParent(true);
    auto& veil = screen.addComponent<platform::Image>();
    veil.setColor(kStatsVeil);
    veil.setSortOrder(kCardOrder - 5);

    GameObject& card =
        SceneKit::card(scene, "Statistics Card", &screen, anchors::kCenter, {}, {600.0f, 560.0f}, kCardOrder);
    SceneKit::textLine(scene, "Statistics Heading", card, anchors::kTop, {0.0f, -4.0f * kUnit}, "STATISTICS",
                       kHeading, 540.0f)
        .setBold(true);
    // Stats keeps plain pointers to the value labels, which are built on the same card as the
    // component itself.
    auto& stats = card.addComponent<Stats>();
    stats.kills = &statRow(scene, card, "Kills", 0);
    stats.dist = &statRow(scene, card, "Distance", 1);
    stats.highscore = &statRow(scene, card, "High score", 2);
    stats.level = &statRow(scene, card, "Level", 3);
    stats.death = &statRow(scene, card, "Deaths", 4);

    // This group has the card's size and centre, so its bottom corners are the card's corners, and
    // a single switch hides BACK and ERASE ALL together.
    GameObject& buttons =
        SceneKit::panel(scene, "Statistics Buttons", &card, anchors::kCenter, {}, {600.0f, 560.0f});
    const platform::ObjectHandle screenHandle = screen.handle();
    SceneKit::button(scene, "Statistics Back", &buttons, anchors::kBottomLeft, {5.0f * kUnit, 4.0f * kUnit},
                     {200.0f, 64.0f}, "BACK", kBackColor,
                     [&scene, screenHandle] { scene.setActive(screenHandle, false); });
    // Comes after the rows and the buttons, since the confirmation needs both the Stats component
    // and the group it hides.
    buildConfirmation(scene, screen, buttons, stats);
    screen.setActive(false);
    return screen;
}

} // namespace

// The event panel and the STATS entry go into the lobby's own parts, while the statistics screen
// is created without a parent and is reached through its handle.
platform::ObjectHandle buildProgressionMenus(platform::Scene& scene, const Menus::LobbyParts& lobby) {
    buildEventPanel(scene, lobby.panel);
    GameObject& screen = buildStatsScreen(scene);
    const platform::ObjectHandle screenHandle = screen.handle();
    // The entry only switches the screen on, as BACK only switches it off: the same screen is
    // reused each time and the lobby is left as it is behind the veil.
    Menus::addLobbyEntry(scene, lobby.entries, "Stats Button", "STATS",
                         [&scene, screenHandle] { scene.setActive(screenHandle, true); });
    return screenHandle;
}

} // namespace Game
