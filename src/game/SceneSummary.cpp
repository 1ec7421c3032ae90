// The run summary of the game scene: the card that pops in after a death, with how the run ended, the
// run's three counters, the XP counter, the level bar, the money, the distance track and the lobby and
// reward buttons; and the interface effects it creates (the level-up banner and the money pop-up).

#include "game/GameController.h"
#include "game/SceneKit.h"
#include "game/SceneParts.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "progression/BarGlow.h"
#include "progression/LevelController.h"
#include "progression/ScorePop.h"
#include "save/Colors.h"

namespace Game {
namespace {

namespace anchors = platform::anchors;
using platform::GameObject;
using platform::TextLabel;
using platform::Vec2;
using SceneKit::kBody;
using SceneKit::kCardOrder;
using SceneKit::kGold;
using SceneKit::kHeading;
using SceneKit::kSecondary;
using SceneKit::kSmall;
using SceneKit::kUnit;

// The XP counter is the summary's one big number.
constexpr float kBig = 52.0f;

// The card fits between the score and best-score labels at the top and the start button at the
// bottom, in every window of the layout check (the shorter side is always 720 reference pixels).
constexpr Vec2 kSummaryCardSize{640.0f, 450.0f};
constexpr Vec2 kSummaryCardOffset{0.0f, -6.0f};
// Rows of the card, in spacing units from its top edge.
constexpr float kRowHeading = 2.0f;
constexpr float kRowCause = 8.0f;
constexpr float kRowCaption = 12.5f;
constexpr float kRowCount = 16.0f;
constexpr float kRowXp = 20.5f;
constexpr float kRowXpCaption = 29.0f;
constexpr float kRowLevel = 32.5f;
constexpr float kRowBar = 37.0f;
constexpr float kRowTrackCaption = 42.0f;
constexpr float kRowTrack = 46.5f;
constexpr float kSummaryBarWidth = 560.0f;
constexpr float kSummaryBarHeight = 26.0f;
constexpr float kSummaryBarInset = 4.0f;
constexpr float kMoneyWidth = 170.0f;
constexpr int kEffectOrder = 80;

const platform::Color kSummaryBarBack{0.0f, 0.0f, 0.0f, 0.45f};
const platform::Color kLobbyColor{0.3f, 0.45f, 0.9f, 1.0f};
const platform::Color kRewardColor{0.95f, 0.62f, 0.16f, 1.0f};

// One of the three run counters: a small caption over its "+N" value.
TextLabel& counter(platform::Scene& scene, GameObject& card, const std::string& caption, float x) {
    SceneKit::textLine(scene, caption + " Caption", card, anchors::kTop, {x, -kRowCaption * kUnit}, caption,
                       kSmall, 190.0f)
        .setColor(kSecondary);
    TextLabel& value = SceneKit::textLine(scene, caption + " Count", card, anchors::kTop,
                                          {x, -kRowCount * kUnit}, "+0", kBody, 190.0f);
    value.setBold(true);
    return value;
}

// The bar's back, the fill the controller scales, and the tip where the glow rides.
void buildBar(platform::Scene& scene, GameObject& card, LevelController& summary) {
    const platform::Color back = kSummaryBarBack;
    GameObject& frame = SceneKit::panel(scene, "XP Bar Back", &card, anchors::kTop, {0.0f, -kRowBar * kUnit},
                                        {kSummaryBarWidth, kSummaryBarHeight}, &back, kCardOrder + 1);
    const platform::Color fillColor = Player::Colors::green.Color().toPlatform();
    const Vec2 full{summary.defaultScale.x, summary.defaultScale.y};
    GameObject& fill = SceneKit::panel(scene, "XP Bar", &frame, anchors::kLeft, {kSummaryBarInset, 0.0f},
                                       {(kSummaryBarWidth - 2.0f * kSummaryBarInset) / full.x,
                                        (kSummaryBarHeight - 2.0f * kSummaryBarInset) / full.y},
                                       &fillColor, kCardOrder + 2);
    fill.setLocalScale({0.0f, full.y});
    GameObject& tip = scene.createObject("XP Bar Tip", &fill);
    tip.addComponent<platform::UiRect>(anchors::kRight, Vec2{}, Vec2{0.0f, 0.0f});
    summary.xpBar = fill.handle();
    summary.fxPos = tip.handle();

    GameObject& glow = scene.createObject("XP Glow", &card);
    glow.addComponent<platform::UiRect>(anchors::kBottomLeft, Vec2{}, Vec2{44.0f, 44.0f})
        .setPivot({0.5f, 0.5f});
    auto& image = glow.addComponent<platform::Image>(platform::SpriteId::GlowDot);
    image.setColor({0.7f, 1.0f, 0.7f, 0.9f});
    image.setSortOrder(kCardOrder + 3);
    auto& fx = glow.addComponent<BarGlow>();
    fx.glow = &image;
    summary.xpFx = &fx;
}

// The track of the run's length, with the marker that slides to where the run ended.
void buildDistanceTrack(platform::Scene& scene, GameObject& card, LevelController& summary) {
    SceneKit::textLine(scene, "Track Caption", card, anchors::kTop, {0.0f, -kRowTrackCaption * kUnit},
                       "where the run ended", kSmall, 400.0f)
        .setColor(kSecondary);
    const platform::Color line{1.0f, 1.0f, 1.0f, 0.3f};
    GameObject& track =
        SceneKit::panel(scene, "Distance Track", &card, anchors::kTop, {0.0f, -kRowTrack * kUnit},
                        {kSummaryBarWidth, 4.0f}, &line, kCardOrder + 1);
    GameObject& marker = scene.createObject("Distance Marker", &track);
    marker.addComponent<platform::UiRect>(anchors::kLeft, Vec2{}, Vec2{22.0f, 22.0f}).setPivot({0.5f, 0.5f});
    auto& dot = marker.addComponent<platform::Image>(platform::SpriteId::Circle);
    dot.setColor(Player::Colors::orange.Color().toPlatform());
    dot.setSortOrder(kCardOrder + 2);
    summary.distMeter = marker.handle();
    summary.distMeterEnd = kSummaryBarWidth;
}

// A caption that rises, shrinks and fades on the interface, for the level-up banner and money pop-ups.
void registerInterfacePop(platform::Scene& scene, const std::string& name, platform::Color color, float size,
                          float rise) {
    scene.registerTemplate(name, [color, size, rise](GameObject& root) {
        root.addComponent<platform::UiRect>(anchors::kBottomLeft, Vec2{}, Vec2{1.0f, 1.0f})
            .setPivot({0.5f, 0.5f});
        GameObject& shown = root.scene().createObject("Text", &root);
        shown.addComponent<platform::UiRect>(anchors::kCenter, Vec2{}, Vec2{size * 10.0f, size * 1.4f});
        auto& label = shown.addComponent<TextLabel>("", size);
        label.setBold(true);
        label.setColor(color);
        label.setSortOrder(kEffectOrder);
        auto& pop = shown.addComponent<ScorePop>();
        pop.score = shown.handle();
        pop.textMesh = &label;
        pop.parent = root.handle();
        pop.rise = rise;
    });
}

} // namespace

GameObject& buildRunSummary(platform::Scene& scene, GameController& game) {
    registerInterfacePop(scene, "Level Up Fx", kGold, kHeading, 3.0f * kUnit);
    registerInterfacePop(scene, "Money Pop", kGold, kBody, 8.0f * kUnit);

    GameObject& card = SceneKit::card(scene, "Run Summary", nullptr, anchors::kCenter, kSummaryCardOffset,
                                      kSummaryCardSize, kCardOrder);
    auto& summary = card.addComponent<LevelController>();
    summary.levelFx = "Level Up Fx";
    summary.moneyFx = "Money Pop";

    SceneKit::textLine(scene, "Heading", card, anchors::kTop, {0.0f, -kRowHeading * kUnit}, "RUN OVER",
                       kHeading, 560.0f)
        .setBold(true);
    TextLabel& cause = SceneKit::textLine(scene, "Cause", card, anchors::kTop, {0.0f, -kRowCause * kUnit}, "",
                                          kBody, 560.0f);
    cause.setColor(kSecondary);
    summary.causeText = &cause;

    summary.killsT = &counter(scene, card, "KILLS", -200.0f);
    summary.distanceT = &counter(scene, card, "DISTANCE", 0.0f);
    summary.scoreT = &counter(scene, card, "SCORE", 200.0f);

    TextLabel& xp = SceneKit::textLine(scene, "XP Counter", card, anchors::kTop, {0.0f, -kRowXp * kUnit},
                                       "+0", kBig, 400.0f);
    xp.setBold(true);
    xp.setColor(Player::Colors::green.Color().toPlatform());
    summary.text = &xp;
    SceneKit::textLine(scene, "XP Caption", card, anchors::kTop, {0.0f, -kRowXpCaption * kUnit}, "XP", kSmall,
                       200.0f)
        .setColor(kSecondary);

    TextLabel& level = SceneKit::textLine(scene, "Level", card, anchors::kTopLeft,
                                          {40.0f, -kRowLevel * kUnit}, "level 1", kBody, 220.0f);
    level.setBold(true);
    level.gameObject().getComponent<platform::UiRect>()->setPivot({0.0f, 0.5f});
    summary.levelText = &level;
    // Centred in its box at the right edge, so its pop-ups rise from straight above it and it pops
    // about its middle.
    TextLabel& money =
        SceneKit::textLine(scene, "Money", card, anchors::kTopRight,
                           {-40.0f - kMoneyWidth * 0.5f, -kRowLevel * kUnit}, "$0", kBody, kMoneyWidth);
    money.setBold(true);
    money.setColor(kGold);
    money.setAlignment(platform::TextAlignment::Center);
    money.gameObject().getComponent<platform::UiRect>()->setPivot({0.5f, 0.5f});
    summary.moneyText = &money;

    buildBar(scene, card, summary);
    buildDistanceTrack(scene, card, summary);

    // The level-up banner bursts over the bar as it starts the next level.
    GameObject& middle = scene.createObject("Middle", &card);
    middle.addComponent<platform::UiRect>(
        anchors::kTop, Vec2{0.0f, -kRowBar * kUnit - kSummaryBarHeight * 0.5f}, Vec2{0.0f, 0.0f});
    summary.middle = middle.handle();

    SceneKit::button(scene, "Lobby Button", &card, anchors::kBottomLeft, {4.0f * kUnit, 3.0f * kUnit},
                     {240.0f, 64.0f}, "LOBBY", kLobbyColor, [&game] { game.EnterLobby(); });
    // Shown only when a rewarded video can be watched; the reward comes when it ran to the end.
    GameObject& reward =
        SceneKit::button(scene, "Reward Button", &card, anchors::kBottomRight, {-4.0f * kUnit, 3.0f * kUnit},
                         {300.0f, 64.0f}, "", kRewardColor, [&game] { game.RewardAd(); });
    TextLabel& offer = *reward.findChild("Reward Button Caption")->getComponent<TextLabel>();
    offer.setText("+ $0");
    summary.rewardBtn = reward.handle();
    summary.moneyRewardText = &offer;
    reward.setActive(false);
    card.setActive(false);
    return card;
}

} // namespace Game
