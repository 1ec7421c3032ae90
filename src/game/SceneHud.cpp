// The run's heads-up display. Everything sits in the safe area (inset 4 units from the window's
// edges) and takes its sizes from the type scale:
// - top left, one column: the score (heading, bold), the "BEST" line under it (small, secondary)
//   and the combo (body, bold, in the combo's gold);
// - top right: the health icon and bar, and under them the hint of a refused press; at death the
//   record ("Highscore: ...") and the "NEW BEST!" marker take that corner, since the bar is gone.
// On a narrow window (portrait) the right column starts one row lower, beside the "BEST" line, so
// that the longest score never runs into the bar. The frame-time readout keeps the bottom-left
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
#include "platform/ui/Image.h"
#include "platform/ui/ResponsiveLayout.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "player/HealthController.h"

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
// Below this width (reference pixels) the right column moves down a row.
constexpr float kNarrow = 1000.0f;

const platform::Color kIcon{0.95f, 0.96f, 1.0f, 1.0f};
const platform::Color kHintPlate{1.0f, 1.0f, 1.0f, 0.92f};
const platform::Color kHintText{1.0f, 0.88f, 0.62f, 1.0f};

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
    GameObject& plate =
        SceneKit::image(scene, "Health Hint", &row, platform::SpriteId::Panel, kHintPlate, kHudOrder + 2);
    SceneKit::place(plate, anchors::kTopRight, {0.0f, -(kIconSide + kUnit)}, {kHintWidth, kHintHeight});
    platform::TextLabel& hint =
        SceneKit::caption(scene, plate, "No health: land or hit an enemy to refill", kSmall, kHudOrder + 3);
    hint.setColor(kHintText);

    auto& controller = bar.addComponent<UI::HealthController>();
    controller.green = fill.handle();
    controller.fillImage = fill.getComponent<platform::Image>();
    controller.back = bar.getComponent<platform::Image>();
    controller.icon = icon.getComponent<platform::Image>();
    controller.pulsing = row.handle();
    controller.hint = &hint;
    controller.hintPlate = plate.getComponent<platform::Image>();
    game.health = health.handle();
    // The whole row goes when the run ends: icon, frame and bar.
    game.healthBar = row.handle();
    health.setActive(false);
    row.setActive(false);
    return health;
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
                                      {kColumnWidth, kScoreLine + kBestLine + kBody * kLine + kUnit});
    labels.score = &SceneKit::textLine(scene, "Score Text", hud, anchors::kTopLeft, {}, "0", kHeading,
                                       kColumnWidth, kHudOrder);
    labels.score->setBold(true);
    platform::TextLabel& best =
        SceneKit::textLine(scene, "Best Text", hud, anchors::kTopLeft, {0.0f, -kScoreLine}, "BEST: 0", kSmall,
                           kColumnWidth, kHudOrder);
    best.setColor(SceneKit::kSecondary);
    best.gameObject().addComponent<Menus::BestScoreLabel>();
    labels.combo =
        &SceneKit::textLine(scene, "Combo Text", hud, anchors::kTopLeft,
                            {0.0f, -(kScoreLine + kBestLine + kUnit)}, "x1", kBody, kColumnWidth, kHudOrder);
    labels.combo->setBold(true);
    labels.combo->setColor(kGold);
    game.score = hud.handle();
    hud.setActive(false);

    GameObject& column = SceneKit::panel(scene, "Right Column", &run, anchors::kTopRight,
                                         {-kSafeInset, -kSafeInset}, {kHintWidth, kScoreLine * 2.0f});
    buildHealth(scene, column, game);
    GameObject& record = layer(scene, "Record", &column);
    labels.record = &record;
    labels.highScore = &SceneKit::textLine(scene, "High Score Text", record, anchors::kTopRight, {}, "0",
                                           kBody, kHintWidth, kHudOrder);
    labels.highScore->setBold(true);
    platform::TextLabel& marker =
        SceneKit::textLine(scene, "New Score", record, anchors::kTopRight, {0.0f, -(kBody * kLine + kUnit)},
                           "NEW BEST!", kBody, kHintWidth, kHudOrder);
    marker.setBold(true);
    marker.setColor(kGold);
    labels.newScoreMarker = &marker.gameObject();
    marker.gameObject().setActive(false);

    auto* columnRect = column.getComponent<platform::UiRect>();
    column.addComponent<platform::ResponsiveLayout>().layout = [columnRect](Vec2 reference) {
        const float drop = reference.x < kNarrow ? kScoreLine : 0.0f;
        columnRect->setOffset({-kSafeInset, -kSafeInset - drop});
    };
    return labels;
}

} // namespace Game
