// The run's heads-up display. Everything sits in the safe area (inset 4 units from the window's
// edges) and takes its sizes from the type scale:
// - top left, one column: the score (heading, bold), the "BEST" line under it (small, secondary)
//   and the combo (body, bold, in the combo's gold);
// - top right: the health icon and bar, and under them the hint of a refused press; at death the
//   record ("Highscore: ...") and the "NEW BEST!" marker take that corner, since the bar is gone.
// - under the score column, the auto-bounce control: a round plate with the bounce's icon, a ring of
//   dots for its charge and its key on a cap at its foot, and to its right, when it has something to
//   say, the line that tells why it is grey.
// On a narrow window (portrait) the right column starts one row lower, beside the "BEST" line, so
// that the longest score never runs into the bar; in a narrow landscape window the record keeps the
// top row, clear of the run summary's card. The frame-time readout keeps the bottom-left
// corner, which nothing here comes near.
//
// All of it sits on the run's layer, which menus/RunScreens shows during the run and its summary and
// hides as one when the player leaves for the lobby. Two parts of the layer keep to one moment of
// the run: the play layer (a boss's bar and lines) only while it is played, the record only once it
// is over.

#include "game/GameController.h"
#include "game/SceneParts.h"
#include "menus/BestScoreLabel.h"
#include "menus/SceneKit.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ResponsiveLayout.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "player/AutoButton.h"
#include "player/HealthController.h"

#include <cmath>

namespace Game {
namespace {

namespace anchors = platform::anchors;
using platform::GameObject;
using platform::Vec2;
using SceneKit::kBody;
using SceneKit::kGold;
using SceneKit::kHeading;
using SceneKit::kHudOrder;
using SceneKit::kSafeInset;
using SceneKit::kSmall;
using SceneKit::kUnit;

// One line of text is 1.4 font sizes high.
constexpr float kLine = 1.4f;
constexpr float kScoreLine = kHeading * kLine;
constexpr float kBestLine = kSmall * kLine;
constexpr float kColumnWidth = 600.0f;
// The health row: icon, a gap of one unit, the bar.
constexpr float kIconSide = 4.5f * kUnit;
constexpr float kHealthBarWidth = 240.0f;
constexpr float kHealthBarHeight = 3.0f * kUnit;
constexpr float kHealthBarMargin = 3.0f;
constexpr float kHealthWidth = kIconSide + kUnit + kHealthBarWidth + 2.0f;
constexpr float kHintWidth = 430.0f;
constexpr float kHintHeight = kSmall * 2.0f;
// The score column's height, and the auto-bounce control a unit under it: small enough that its key
// cap ends above a boss's speech bubble, and clear of the boss's plate in the narrowest window.
constexpr float kColumnHeight = kScoreLine + kBestLine + kBody * kLine + kUnit;
constexpr float kAutoSide = 80.0f;
constexpr float kAutoTop = kSafeInset + kColumnHeight + kUnit;
// The charge's dots run along the frame's stroke (6 % of the control wide, at its rim), a little
// wider than it, so that the lit ones read as an arc over the frame's track.
constexpr int kAutoDots = 30;
constexpr float kAutoDotSide = 8.0f;
constexpr float kAutoRingRadius = kAutoSide * 0.47f;
constexpr float kAutoIconSide = 4.0f * kUnit;
// As wide as the control, so that "SPACE" keeps a unit from either side.
constexpr Vec2 kKeyCapSize{kAutoSide, kSmall* kLine};
constexpr float kAutoHintWidth = 340.0f;
// Below this width (reference pixels) the right column moves down a row.
constexpr float kNarrow = 1000.0f;

const platform::Color kIcon{0.95f, 0.96f, 1.0f, 1.0f};
const platform::Color kHintPlate{1.0f, 1.0f, 1.0f, 0.92f};
const platform::Color kHintText{1.0f, 0.88f, 0.62f, 1.0f};
const platform::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const platform::Color kKeyCap{0.2f, 0.25f, 0.38f, 0.95f};

// A hint plate of the HUD with its warm line, placed in its parent: the refused press of the health
// bar, the grey auto-bounce control.
struct Hint {
    GameObject& plate;
    platform::TextLabel& line;
};
Hint hintPlate(platform::Scene& scene, const std::string& name, GameObject& parent, Vec2 anchor, Vec2 offset,
               Vec2 size, const platform::Words& text, int sortOrder) {
    GameObject& plate =
        SceneKit::image(scene, name, &parent, platform::SpriteId::Panel, kHintPlate, sortOrder);
    SceneKit::place(plate, anchor, offset, size);
    platform::TextLabel& line = SceneKit::caption(scene, plate, text, kSmall, sortOrder + 1);
    line.setColor(kHintText);
    return {plate, line};
}

GameObject& buildHealth(platform::Scene& scene, GameObject& column, GameController& game) {
    GameObject& health =
        SceneKit::panel(scene, "Health", &column, anchors::kTopRight, {}, {kHealthWidth, kIconSide});
    // Icon and bar pulse together, about the bar's right end, so the pulse stays in the window.
    GameObject& row =
        SceneKit::panel(scene, "Health Row", &health, anchors::kRight, {}, {kHealthWidth, kIconSide});
    GameObject& icon =
        SceneKit::image(scene, "Health Icon", &row, platform::SpriteId::IconJuice, kIcon, kHudOrder + 1);
    SceneKit::place(icon, anchors::kLeft, {}, {kIconSide, kIconSide});
    // A faint light frame keeps an empty bar visible against a dark sky.
    SceneKit::panel(scene, "Health Frame", &row, anchors::kRight, {},
                    {kHealthBarWidth + 2.0f, kHealthBarHeight + 2.0f}, &SceneKit::kBarFrame, kHudOrder - 1);
    GameObject& bar = SceneKit::panel(scene, "Health Bar", &row, anchors::kRight, {-1.0f, 0.0f},
                                      {kHealthBarWidth, kHealthBarHeight}, &SceneKit::kBarWell, kHudOrder);
    const platform::Color full = UI::HealthController::FillColor(1.0f);
    GameObject& fill = SceneKit::panel(
        scene, "Fill", &bar, anchors::kLeft, {kHealthBarMargin, 0.0f},
        {kHealthBarWidth - 2.0f * kHealthBarMargin, kHealthBarHeight - 2.0f * kHealthBarMargin}, &full,
        kHudOrder + 1);

    // In the row, so that the hint leaves with the bar when the run ends.
    const Hint hint =
        hintPlate(scene, "Health Hint", row, anchors::kTopRight, {0.0f, -(kIconSide + kUnit)},
                  {kHintWidth, kHintHeight}, "No health: land or hit an enemy to refill", kHudOrder + 2);

    auto& controller = bar.addComponent<UI::HealthController>();
    controller.green = fill.handle();
    controller.fillImage = fill.getComponent<platform::Image>();
    controller.back = bar.getComponent<platform::Image>();
    controller.icon = icon.getComponent<platform::Image>();
    controller.pulsing = row.handle();
    controller.hint = &hint.line;
    controller.hintPlate = hint.plate.getComponent<platform::Image>();
    game.health = health.handle();
    // The whole row goes when the run ends: icon, frame and bar.
    game.healthBar = row.handle();
    health.setActive(false);
    row.setActive(false);
    return health;
}

// The auto-bounce control, its parts drawn over one another from its dark plate up; the frame is the
// image its readiness tints.
void buildAutoControl(platform::Scene& scene, GameObject& run, GameController& game) {
    GameObject& control = SceneKit::panel(scene, "Auto Button", &run, anchors::kTopLeft,
                                          {kSafeInset, -kAutoTop}, {kAutoSide, kAutoSide});
    auto& frame = control.addComponent<platform::Image>(platform::SpriteId::FocusCircle);
    frame.setColor(kWhite);
    frame.setSortOrder(kHudOrder + 1);
    control.addComponent<platform::Button>();
    auto& auto_ = control.addComponent<AutoButton>();
    auto_.sr = &frame;

    GameObject& disc = SceneKit::image(scene, "Auto Plate", &control, platform::SpriteId::Circle,
                                       SceneKit::kHudPlate, kHudOrder);
    SceneKit::place(disc, anchors::kCenter, {}, {kAutoSide, kAutoSide});
    for (int i = 0; i < kAutoDots; ++i) {
        const float turn = 6.2831853f * static_cast<float>(i) / static_cast<float>(kAutoDots);
        GameObject& dot = SceneKit::image(scene, "Auto Charge", &control, platform::SpriteId::PipDot, kWhite,
                                          kHudOrder + 2);
        SceneKit::place(dot, anchors::kCenter,
                        {kAutoRingRadius * std::sin(turn), kAutoRingRadius * std::cos(turn)},
                        {kAutoDotSide, kAutoDotSide});
        auto_.ring.push_back(dot.getComponent<platform::Image>());
    }
    GameObject& icon = SceneKit::image(scene, "Auto Icon", &control, platform::SpriteId::IconAutoBounce,
                                       kWhite, kHudOrder + 2);
    SceneKit::place(icon, anchors::kCenter, {0.0f, 1.2f * kUnit}, {kAutoIconSide, kAutoIconSide});
    platform::TextLabel& name =
        SceneKit::textLine(scene, "Auto Caption", icon, anchors::kBottom, {0.0f, -kSmall * kLine}, "AUTO",
                           kSmall, kAutoSide, kHudOrder + 2);
    name.setBold(true);
    auto_.icon = icon.getComponent<platform::Image>();
    auto_.seconds = &SceneKit::textLine(scene, "Auto Seconds", control, anchors::kCenter, {}, "", kBody,
                                        kAutoSide, kHudOrder + 2);
    auto_.seconds->setBold(true);

    // The cap straddles the plate's foot.
    GameObject& cap =
        SceneKit::plate(scene, "Auto Key", &control, anchors::kBottom, {0.0f, -kKeyCapSize.y * 0.5f},
                        kKeyCapSize, kKeyCap, SceneKit::kHudPlateEdge, kHudOrder + 3);
    auto_.keyCap = cap.handle();
    auto_.keyName = &SceneKit::caption(scene, cap, "", kSmall, kHudOrder + 4);
    auto_.keyName->setBold(true);

    // Two units right of the plate, its right edge placed from the control's.
    const Hint hint =
        hintPlate(scene, "Auto Hint", control, anchors::kRight, {kAutoHintWidth + 2.0f * kUnit, 0.0f},
                  {kAutoHintWidth, kHintHeight}, AutoButton::HintWords(20), kHudOrder + 5);
    auto_.hint = hint.plate.handle();
    auto_.hintText = &hint.line;
    game.autoBounceBtn = control.handle();
}

// A layer covers the whole screen and draws nothing itself.
GameObject& layer(platform::Scene& scene, const std::string& name, GameObject* parent) {
    GameObject& o = scene.createObject(name, parent);
    o.addComponent<platform::UiRect>().setFillsParent(true);
    return o;
}

} // namespace

HudLabels buildHud(platform::Scene& scene, GameController& game) {
    HudLabels labels;
    GameObject& run = layer(scene, "Run Layer", nullptr);
    labels.runLayer = &run;
    labels.playLayer = &layer(scene, "Play Layer", &run);
    GameObject& hud = SceneKit::panel(scene, "Score", &run, anchors::kTopLeft, {kSafeInset, -kSafeInset},
                                      {kColumnWidth, kColumnHeight});
    labels.score = &SceneKit::textLine(scene, "Score Text", hud, anchors::kTopLeft, {},
                                       platform::Words::number(0), kHeading, kColumnWidth, kHudOrder);
    labels.score->setBold(true);
    platform::TextLabel& best = SceneKit::textLine(
        scene, "Best Text", hud, anchors::kTopLeft, {0.0f, -kScoreLine},
        platform::Words("BEST: {0}", {platform::Words::number(0)}), kSmall, kColumnWidth, kHudOrder);
    best.setColor(SceneKit::kSecondary);
    best.gameObject().addComponent<Menus::BestScoreLabel>();
    labels.combo = &SceneKit::textLine(
        scene, "Combo Text", hud, anchors::kTopLeft, {0.0f, -(kScoreLine + kBestLine + kUnit)},
        platform::Words("x{0}", {platform::Words::number(1)}), kBody, kColumnWidth, kHudOrder);
    labels.combo->setBold(true);
    labels.combo->setColor(kGold);
    game.score = hud.handle();
    hud.setActive(false);

    GameObject& column = SceneKit::panel(scene, "Right Column", &run, anchors::kTopRight,
                                         {-kSafeInset, -kSafeInset}, {kHintWidth, kScoreLine * 2.0f});
    buildHealth(scene, column, game);
    GameObject& record = layer(scene, "Record", &column);
    labels.record = &record;
    labels.highScore = &SceneKit::textLine(scene, "High Score Text", record, anchors::kTopRight, {},
                                           platform::Words::number(0), kBody, kHintWidth, kHudOrder);
    labels.highScore->setBold(true);
    platform::TextLabel& marker =
        SceneKit::textLine(scene, "New Score", record, anchors::kTopRight, {0.0f, -(kBody * kLine + kUnit)},
                           "NEW BEST!", kBody, kHintWidth, kHudOrder);
    marker.setBold(true);
    marker.setColor(kGold);
    labels.newScoreMarker = &marker.gameObject();
    marker.gameObject().setActive(false);

    buildAutoControl(scene, run, game);

    auto* columnRect = column.getComponent<platform::UiRect>();
    // The record lies over the column, lifted back to the top row where the column drops in a narrow
    // landscape window: it comes with the run summary, whose card reaches close under that corner.
    // (A portrait window has room above the card, and there the score may run as wide as the window.)
    auto* recordRect = record.getComponent<platform::UiRect>();
    recordRect->setFillsParent(false);
    SceneKit::place(record, anchors::kTopRight, {}, {kHintWidth, kScoreLine * 2.0f});
    column.addComponent<platform::ResponsiveLayout>().layout = [columnRect, recordRect](Vec2 reference) {
        const float drop = reference.x < kNarrow ? kScoreLine : 0.0f;
        columnRect->setOffset({-kSafeInset, -kSafeInset - drop});
        recordRect->setOffset({0.0f, reference.x >= reference.y ? drop : 0.0f});
    };
    return labels;
}

} // namespace Game
