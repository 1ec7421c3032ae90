// The run summary of the game scene: the card that pops in after a death, with how the run ended, the
// run's three counters (or a video's bonus in their place), the XP counter, the level bar and what the
// summary earned under it, the money, the distance track with the boss arenas and the best distance
// marked, the lobby and reward buttons and, at its foot, the place START takes; and the interface
// effects it creates (the level-up banner and the money pop-up).

#include "game/GameController.h"
#include "game/SceneParts.h"
#include "menus/SceneKit.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrefixedNumber.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "progression/BarGlow.h"
#include "progression/LevelController.h"
#include "progression/ScorePop.h"
#include "save/Colors.h"

#include <string>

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

constexpr float kButtonHeight = 64.0f;
// START stands at the card's foot, under the lobby and reward buttons, so that it lies on the card
// and never on the ground strip wherever the run ended; those buttons sit a row higher on the card.
constexpr float kStartLift = 2.0f * kUnit;
constexpr float kStartRow = kStartLift + SceneKit::kStartSize.y;
// The card fits under the score and best-score labels at the top and in the safe area at the bottom,
// in every window of the layout check (the shorter side is always 720 reference pixels); it grows
// downwards by START's row.
constexpr Vec2 kSummaryCardSize{640.0f, 470.0f + kStartRow};
constexpr Vec2 kSummaryCardOffset{0.0f, -6.0f - kStartRow * 0.5f};
// START's place is the card's foot as the card rests, but outside the card: it stands at its own size
// while the card pops in, so a press made at once lands on it.
constexpr float kStartPlaceY =
    kSummaryCardOffset.y - kSummaryCardSize.y * 0.5f + kStartLift + SceneKit::kStartSize.y * 0.5f;
// Rows of the card, in spacing units from its top edge: the top of each line's box (the middle of
// the level row's), each box clear of the next, so that large text, which grows as far as its box
// allows, never runs into its neighbours.
constexpr float kRowHeading = 1.5f;
constexpr float kRowCause = 8.5f;
constexpr float kRowCaption = 13.0f;
constexpr float kRowCount = 16.3f;
constexpr float kRowXp = 20.8f;
constexpr float kRowXpCaption = 29.5f;
constexpr float kRowLevel = 35.1f;
constexpr float kRowBar = 37.4f;
constexpr float kRowEarned = 41.0f;
constexpr float kRowTrackCaption = 44.3f;
constexpr float kRowTrack = 49.5f;
// Pop-ups start clear of what they announce: the level-up banner between the level and the money,
// enlarged clear of the bar; the money's a line above the money.
constexpr float kRowLevelUp = 34.5f;
constexpr float kMoneyPopAbove = 7.0f;
// The level keeps to the left of the banner's path.
constexpr float kLevelWidth = 150.0f;
constexpr float kSideInset = 40.0f;
constexpr float kSummaryBarWidth = 560.0f;
constexpr float kSummaryBarHeight = 26.0f;
constexpr float kSummaryBarInset = 4.0f;
constexpr float kMoneyWidth = 170.0f;
constexpr int kEffectOrder = 80;

const platform::Color kSummaryBarBack{0.0f, 0.0f, 0.0f, 0.45f};
const platform::Color kLobbyColor{0.3f, 0.45f, 0.9f, 1.0f};
const platform::Color kRewardColor{0.95f, 0.62f, 0.16f, 1.0f};
const platform::Color kArenaTick{0.95f, 0.35f, 0.4f, 1.0f};
constexpr Vec2 kArenaTickSize{3.0f, 12.0f};
// The best mark stands out above and below the run's marker, so that either shows where both lie.
constexpr Vec2 kBestTickSize{4.0f, 32.0f};
constexpr Vec2 kLegendTickSize{4.0f, 14.0f};

// A group of elements laid out on the whole card, shown and hidden together.
GameObject& cardGroup(platform::Scene& scene, const std::string& name, GameObject& card) {
    GameObject& group = scene.createObject(name, &card);
    group.addComponent<platform::UiRect>().setFillsParent(true);
    return group;
}

// One of the three run counters: a small caption over its "+N" value.
TextLabel& counter(platform::Scene& scene, GameObject& card, const char* caption, float x) {
    SceneKit::textLine(scene, std::string(caption) + " Caption", card, anchors::kTop,
                       {x, -kRowCaption * kUnit}, caption, kSmall, 190.0f)
        .setColor(kSecondary);
    TextLabel& value = SceneKit::textLine(scene, std::string(caption) + " Count", card, anchors::kTop,
                                          {x, -kRowCount * kUnit}, gainText(0), kBody, 190.0f);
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

// A mark on the distance track, standing on it at a position the controller gives.
GameObject& trackMark(platform::Scene& scene, const std::string& name, GameObject& track, Vec2 size,
                      platform::SpriteId sprite, platform::Color color, int order) {
    GameObject& mark = scene.createObject(name, &track);
    mark.addComponent<platform::UiRect>(anchors::kLeft, Vec2{}, size).setPivot({0.5f, 0.5f});
    auto& picture = mark.addComponent<platform::Image>(sprite);
    picture.setColor(color);
    picture.setSortOrder(order);
    return mark;
}

// The legend at the right of the track's caption: a mark's look and what it stands for, laid out
// from the right; returns where the next entry ends.
float legendEntry(platform::Scene& scene, GameObject& card, const char* text, float width,
                  platform::Color color, float right) {
    TextLabel& words = SceneKit::textLine(scene, "Legend " + std::string(text), card, anchors::kTopRight,
                                          {right, -kRowTrackCaption * kUnit}, text, kSmall, width);
    words.setColor(kSecondary);
    GameObject& tick = scene.createObject("Legend Mark " + std::string(text), &card);
    const float middle = -kRowTrackCaption * kUnit - SceneKit::lineHeight(kSmall) * 0.5f;
    tick.addComponent<platform::UiRect>(anchors::kTopRight, Vec2{right - width - kUnit, middle},
                                        kLegendTickSize)
        .setPivot({1.0f, 0.5f});
    auto& picture = tick.addComponent<platform::Image>(platform::SpriteId::Block);
    picture.setColor(color);
    picture.setSortOrder(kCardOrder + 2);
    return right - width - kUnit - kLegendTickSize.x - 3.0f * kUnit;
}

// The track of the run's length: the marker that slides to where the run ended, the mark of the
// best distance, and (placed with the world) a mark at every boss arena.
void buildDistanceTrack(platform::Scene& scene, GameObject& card, LevelController& summary) {
    TextLabel& caption =
        SceneKit::textLine(scene, "Track Caption", card, anchors::kTopLeft,
                           {kSideInset, -kRowTrackCaption * kUnit}, "where the run ended", kSmall, 240.0f);
    caption.setColor(kSecondary);
    const float next = legendEntry(scene, card, "boss arena", 96.0f, kArenaTick, -kSideInset);
    legendEntry(scene, card, "best", 76.0f, kGold, next);

    const platform::Color line{1.0f, 1.0f, 1.0f, 0.3f};
    GameObject& track =
        SceneKit::panel(scene, "Distance Track", &card, anchors::kTop, {0.0f, -kRowTrack * kUnit},
                        {kSummaryBarWidth, 4.0f}, &line, kCardOrder + 1);
    GameObject& best = trackMark(scene, "Best Distance Marker", track, kBestTickSize,
                                 platform::SpriteId::Block, kGold, kCardOrder + 2);
    summary.bestMeter = best.handle();
    GameObject& marker =
        trackMark(scene, "Distance Marker", track, {22.0f, 22.0f}, platform::SpriteId::Circle,
                  Player::Colors::orange.Color().toPlatform(), kCardOrder + 3);
    summary.distMeter = marker.handle();
    summary.distMeterEnd = kSummaryBarWidth;
}

// The reward button's face: a play mark, what the video pays, and a line saying it is a video.
void dressRewardButton(platform::Scene& scene, GameObject& reward, LevelController& summary) {
    constexpr float kIcon = 26.0f;
    GameObject& captionObject = *reward.findChild("Reward Button Caption");
    TextLabel& offer = *captionObject.getComponent<TextLabel>();
    const int onButton = offer.sortOrder();
    GameObject& play = SceneKit::image(scene, "Reward Play", &reward, platform::SpriteId::Triangle,
                                       {1.0f, 1.0f, 1.0f, 1.0f}, onButton);
    SceneKit::place(play, anchors::kLeft, {3.0f * kUnit, 0.0f}, {kIcon, kIcon});
    // The triangle points up; a quarter turn clockwise points it the way a video plays.
    play.setRotation(-90.0f);
    captionObject.getComponent<platform::UiRect>()->setFillsParent(false);
    const float textLeft = 3.0f * kUnit + kIcon + 2.0f * kUnit;
    const float textWidth = 300.0f - textLeft - 2.0f * kUnit;
    SceneKit::place(captionObject, anchors::kTopLeft, {textLeft, -kUnit},
                    {textWidth, SceneKit::lineHeight(kBody)});
    offer.setFontSize(kBody);
    offer.setText(moneyGainText(0));
    TextLabel& watch =
        SceneKit::textLine(scene, "Reward Watch", reward, anchors::kBottomLeft, {textLeft, kUnit * 0.5f},
                           "watch a short video", kSmall, textWidth, onButton);
    watch.setAlignment(platform::TextAlignment::Center);
    watch.setColor({1.0f, 1.0f, 1.0f, 0.85f});
    summary.moneyRewardText = &offer;
}

// A caption that rises, shrinks and fades on the interface, for the level-up banner and money pop-ups.
void registerInterfacePop(platform::Scene& scene, const std::string& name, platform::Color color, float size,
                          float rise) {
    scene.registerTemplate(name, [color, size, rise](GameObject& root) {
        root.addComponent<platform::UiRect>(anchors::kBottomLeft, Vec2{}, Vec2{1.0f, 1.0f})
            .setPivot({0.5f, 0.5f});
        GameObject& shown = root.scene().createObject("Text", &root);
        // Just the height of its line of text, so that a pop starting enlarged keeps to its row.
        shown.addComponent<platform::UiRect>(anchors::kCenter, Vec2{}, Vec2{size * 10.0f, size * 1.2f});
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

RunSummaryParts buildRunSummary(platform::Scene& scene, GameController& game) {
    registerInterfacePop(scene, "Level Up Fx", kGold, kBody, 2.0f * kUnit);
    registerInterfacePop(scene, "Money Pop", kGold, kBody, 4.0f * kUnit);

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

    GameObject& breakdown = cardGroup(scene, "Breakdown", card);
    summary.breakdown = breakdown.handle();
    summary.killsT = &counter(scene, breakdown, "KILLS", -200.0f);
    summary.distanceT = &counter(scene, breakdown, "DISTANCE", 0.0f);
    summary.scoreT = &counter(scene, breakdown, "SCORE", 200.0f);
    // A video's bonus stands alone where the run's breakdown was.
    GameObject& bonus = cardGroup(scene, "Bonus", card);
    summary.bonusRow = bonus.handle();
    summary.bonusT = &counter(scene, bonus, "VIDEO BONUS", 0.0f);
    bonus.setActive(false);

    TextLabel& xp = SceneKit::textLine(scene, "XP Counter", card, anchors::kTop, {0.0f, -kRowXp * kUnit},
                                       gainText(0), kBig, 400.0f);
    xp.setBold(true);
    xp.setColor(Player::Colors::green.Color().toPlatform());
    // The big number's box is only as high as its figures, which leaves the rows below their room.
    xp.gameObject().getComponent<platform::UiRect>()->setSize({400.0f, 1.2f * kBig});
    summary.text = &xp;
    SceneKit::textLine(scene, "XP Caption", card, anchors::kTop, {0.0f, -kRowXpCaption * kUnit}, "XP", kSmall,
                       200.0f)
        .setColor(kSecondary);

    TextLabel& level =
        SceneKit::textLine(scene, "Level", card, anchors::kTopLeft, {kSideInset, -kRowLevel * kUnit},
                           platform::Words("level {0}", {platform::Words::number(1)}), kBody, kLevelWidth);
    level.setBold(true);
    level.gameObject().getComponent<platform::UiRect>()->setPivot({0.0f, 0.5f});
    summary.levelText = &level;
    // Centred in its box at the right edge, so that it pops about its middle.
    const float moneyX = -kSideInset - kMoneyWidth * 0.5f;
    TextLabel& money = SceneKit::textLine(scene, "Money", card, anchors::kTopRight,
                                          {moneyX, -kRowLevel * kUnit}, moneyText(0), kBody, kMoneyWidth);
    money.setBold(true);
    money.setColor(kGold);
    money.setAlignment(platform::TextAlignment::Center);
    money.gameObject().getComponent<platform::UiRect>()->setPivot({0.5f, 0.5f});
    summary.moneyText = &money;
    GameObject& moneyPop = scene.createObject("Money Pop Point", &card);
    moneyPop.addComponent<platform::UiRect>(anchors::kTopRight,
                                            Vec2{moneyX, -(kRowLevel - kMoneyPopAbove) * kUnit}, Vec2{});
    summary.moneyFxAt = moneyPop.handle();

    buildBar(scene, card, summary);
    // What the summary earned, shown once the counter has drained into the bar.
    TextLabel& earned = SceneKit::textLine(scene, "Earned", card, anchors::kTop, {0.0f, -kRowEarned * kUnit},
                                           "", kSmall, 400.0f);
    earned.setBold(true);
    earned.setColor(Player::Colors::green.Color().toPlatform());
    earned.setFadeAlpha(0.0f);
    summary.earnedText = &earned;
    buildDistanceTrack(scene, card, summary);

    GameObject& middle = scene.createObject("Middle", &card);
    middle.addComponent<platform::UiRect>(anchors::kTop, Vec2{0.0f, -kRowLevelUp * kUnit}, Vec2{0.0f, 0.0f});
    summary.middle = middle.handle();

    // Placed by the controller: centred on the card above START's row, side by side when both are shown.
    GameObject& choices =
        SceneKit::panel(scene, "Summary Choices", &card, anchors::kBottom, {0.0f, kStartRow},
                        {kSummaryCardSize.x, kSummaryCardSize.y - kStartRow});
    GameObject& lobby =
        SceneKit::button(scene, "Lobby Button", &choices, anchors::kBottom, {}, {240.0f, kButtonHeight},
                         "LOBBY", kLobbyColor, [&game] { game.EnterLobby(); });
    summary.lobbyBtn = lobby.handle();
    // Shown only when a rewarded video can be watched; the reward comes when it ran to the end.
    GameObject& reward =
        SceneKit::button(scene, "Reward Button", &choices, anchors::kBottom, {}, {300.0f, kButtonHeight}, "",
                         kRewardColor, [&game] { game.RewardAd(); });
    dressRewardButton(scene, reward, summary);
    summary.rewardBtn = reward.handle();
    reward.setActive(false);
    GameObject& start = SceneKit::panel(scene, "Summary Start Place", nullptr, anchors::kCenter,
                                        {0.0f, kStartPlaceY}, SceneKit::kStartSize);
    card.setActive(false);
    return {card, start};
}

void markBossArenas(platform::Scene& scene, const World::WorldLayout& layout) {
    GameObject* track = scene.find("Distance Track");
    const GameObject* card = scene.find("Run Summary");
    const auto* summary = card != nullptr ? card->getComponent<LevelController>() : nullptr;
    if (track == nullptr || summary == nullptr) {
        return;
    }
    int n = 0;
    for (const World::LayoutEntry* e : layout.all("bossArena")) {
        // At the middle of the hall, between its two gates.
        const float middle = (*e)["x"] + (*e)["width"] * 0.5f;
        GameObject& mark = trackMark(scene, "Boss Arena Marker " + std::to_string(n++), *track,
                                     kArenaTickSize, platform::SpriteId::Block, kArenaTick, kCardOrder + 2);
        mark.setLocalPosition({summary->TrackPosition(middle), 0.0f});
    }
}

} // namespace Game
