/*
 * Works out every picture of a film from one running time, so nothing but that time carries over
 * between frames. Play picks the film and draws its first picture, and onUpdate adds the frame's
 * real time and draws again through Show. Bounce and Boss build a list of stops and ask HopAt
 * where the shape is and which stop it last touched, while Shop steps along its items by the
 * clock. All three fill the shared actors from index 0 upwards with Place and end with Hide for
 * the rest.
 */
#include "ads/HouseAdScene.h"

#include "entities/EnemyKinds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/PrefixedNumber.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

using platform::SpriteId;
using platform::Vec2;

constexpr float kGroundHeight = 22.0f;
constexpr float kShapeSide = 34.0f;
constexpr float kEnemySide = 44.0f;
constexpr float kBossSide = 96.0f;
// A struck enemy or boss squashes and flashes for this long.
constexpr float kStruckSeconds = 0.18f;
constexpr float kShopStepSeconds = 0.9f;

const platform::Color kGround{0.16f, 0.18f, 0.26f, 1.0f};
const platform::Color kGroundEdge{0.32f, 0.36f, 0.5f, 1.0f};
const platform::Color kFaceInk{0.08f, 0.08f, 0.12f, 0.9f};
const platform::Color kBossColour{1.0f, 0.5f, 0.4f, 1.0f};
const platform::Color kStruck{1.0f, 0.85f, 0.85f, 1.0f};
const platform::Color kTile{0.13f, 0.16f, 0.26f, 1.0f};
const platform::Color kIcon{0.95f, 0.96f, 1.0f, 1.0f};
const platform::Color kRing{0.95f, 0.96f, 1.0f, 1.0f};
const platform::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};

// How squashed something struck `since` seconds ago is drawn: flat at the strike, round again after.
float squash(float since) {
    // Runs in a straight line from 0.75 at the strike through 0.875 at 0.09 seconds to 1 at 0.18,
    // so the shape returns to round without a jump.
    return since < kStruckSeconds ? 0.75f + 0.25f * since / kStruckSeconds : 1.0f;
}

} // namespace

HouseAdScene::Hop HouseAdScene::HopAt(std::span<const Vec2> stops, float height, float t) {
    if (stops.empty()) {
        return {};
    }
    const int count = static_cast<int>(stops.size());
    // A single stop gives no hops and a loop of zero length, which fmod below could not divide by,
    // so the shape rests there.
    if (count == 1) {
        return {stops[0], 0, std::max(t, 0.0f)};
    }
    // There and back: count - 1 hops out, as many home.
    const int hops = 2 * (count - 1);
    const float loop = static_cast<float>(hops) * kHopSeconds;
    float into = std::fmod(std::max(t, 0.0f), loop);
    // Dividing can round up to `hops` just before the loop ends; the cap keeps the stop indices
    // inside the list.
    const int hop = std::min(hops - 1, static_cast<int>(into / kHopSeconds));
    into -= static_cast<float>(hop) * kHopSeconds;
    // Folds the hop number back at the last stop. With 5 stops there are 8 hops in 4.8 seconds: at
    // t = 3.2 the hop is 5, which runs from stop 3 to stop 2 and is 0.2 seconds old.
    const auto stopOf = [count](int k) { return k < count ? k : 2 * (count - 1) - k; };
    const int from = stopOf(hop);
    const int to = stopOf(hop + 1);
    const float u = into / kHopSeconds;
    const Vec2 a = stops[static_cast<std::size_t>(from)];
    const Vec2 b = stops[static_cast<std::size_t>(to)];
    // A parabola through both ends whose top lies `height` above the higher one.
    const float top = std::max(a.y, b.y) + height;
    // The middle weight is chosen so that the curve passes through `top` at u = 0.5. With ends at
    // 0 and 40 and a height of 30, top is 70, the weight is 120, and halfway y = 0 + 60 + 10 = 70.
    const float y = (1.0f - u) * (1.0f - u) * a.y +
                    2.0f * u * (1.0f - u) * (2.0f * top - 0.5f * (a.y + b.y)) + u * u * b.y;
    return {{a.x + (b.x - a.x) * u, y}, from, into};
}

// Draws at once rather than at the next update, so the previous film's picture does not linger.
// The actors must be filled before this, as the films reach directly into the faces, and in the
// shop the labels, of those they use.
void HouseAdScene::Play(Kind kind, SpriteId shape, platform::Color colour) {
    kind_ = kind;
    shape_ = shape;
    colour_ = colour;
    time_ = 0.0f;
    Show();
}

void HouseAdScene::onUpdate() {
    time_ += engine().time().unscaledDeltaTime;
    Show();
}

void HouseAdScene::Show() {
    switch (kind_) {
    case Kind::Bounce:
        ShowBounce();
        break;
    case Kind::Boss:
        ShowBoss();
        break;
    case Kind::Shop:
        ShowShop();
        break;
    }
}

// Puts actor i into a plain state: body on, face and label off. A film that wants a face or label
// must therefore turn it on after this call, in each frame. An index past the end is ignored.
void HouseAdScene::Place(std::size_t i, SpriteId sprite, platform::Color colour, Vec2 at, Vec2 size) {
    if (i >= actors.size()) {
        return;
    }
    Actor& actor = actors[i];
    actor.body->gameObject().setActive(true);
    actor.body->setSprite(sprite);
    actor.body->setColor(colour);
    auto* rect = actor.body->gameObject().getComponent<platform::UiRect>();
    rect->setOffset(at);
    rect->setSize(size);
    if (actor.face != nullptr) {
        // A face covers its body unless a film places it otherwise.
        actor.face->gameObject().setActive(false);
        // Undoes the smaller icon layout of the shop film when another film uses the same actor.
        actor.face->gameObject().getComponent<platform::UiRect>()->setFillsParent(true);
    }
    if (actor.label != nullptr) {
        actor.label->gameObject().setActive(false);
    }
}

// Needed when films change: Bounce uses six actors and the others five, so the sixth would
// otherwise stay on screen.
void HouseAdScene::Hide(std::size_t from) {
    for (std::size_t i = from; i < actors.size(); ++i) {
        actors[i].body->gameObject().setActive(false);
    }
}

float HouseAdScene::Ground() {
    // Heights count from the stage's middle: a stage 190 high has its foot at -95 and the ground's
    // top at -73.
    const float floor = -stage.y * 0.5f + kGroundHeight;
    Place(0, SpriteId::Block, kGround, {0.0f, floor - kGroundHeight * 0.5f}, {stage.x, kGroundHeight});
    Place(1, SpriteId::Block, kGroundEdge, {0.0f, floor - 1.0f}, {stage.x, 2.0f});
    return floor;
}

void HouseAdScene::ShowBounce() {
    // The ground along the stage's foot, three enemies over it, the shape hopping across their tops.
    const float floor = Ground();
    const std::array<Vec2, 3> enemies{
        {{-130.0f, floor + 62.0f}, {10.0f, floor + 88.0f}, {150.0f, floor + 58.0f}}};
    std::array<Vec2, 5> stops{};
    stops[0] = {-stage.x * 0.5f + 40.0f, floor + kShapeSide * 0.5f};
    stops[4] = {stage.x * 0.5f - 40.0f, floor + kShapeSide * 0.5f};
    for (std::size_t k = 0; k < enemies.size(); ++k) {
        // Half of both sides, (44 + 34) / 2 = 39, puts the shape's lower edge on the enemy's upper
        // edge.
        stops[k + 1] = enemies[k] + Vec2{0.0f, (kEnemySide + kShapeSide) * 0.5f};
    }
    const Hop hop = HopAt(stops, 30.0f, time_);
    const Entities::KindLook& look = Entities::enemyKind(Entities::kNormalEnemy).look;
    for (std::size_t k = 0; k < enemies.size(); ++k) {
        // Stop 0 is on the ground, so enemy k is stop k + 1. It stays the last stop for a whole
        // hop, which gives the points 0.6 seconds to rise while the flash ends after 0.18.
        const bool struck = hop.stop == static_cast<int>(k) + 1;
        const float s = struck ? squash(hop.since) : 1.0f;
        // Dividing the width by what the height is multiplied by keeps the area: at the strike 44
        // by 44 becomes about 58.7 by 33.
        Place(2 + k, look.body, struck && hop.since < kStruckSeconds ? kStruck : look.color, enemies[k],
              {kEnemySide / s, kEnemySide * s});
        Actor& enemy = actors[2 + k];
        enemy.face->gameObject().setActive(true);
        enemy.face->setSprite(SpriteId::FaceAngry);
        enemy.face->setColor(kFaceInk);
        if (struck && enemy.label != nullptr) {
            // The hit's points float up off it and fade.
            const float rise = std::min(hop.since / kHopSeconds, 1.0f);
            enemy.label->gameObject().setActive(true);
            enemy.label->setText(gainText(100 * (k + 1)));
            enemy.label->setColor(kGold.withAlpha(1.0f - rise));
            enemy.label->gameObject().getComponent<platform::UiRect>()->setOffset(
                {0.0f, 30.0f + 24.0f * rise});
        }
    }
    Place(5, shape_, colour_, hop.at, {kShapeSide, kShapeSide});
    Hide(6);
}

void HouseAdScene::ShowBoss() {
    // The boss hovers right of the middle with its crown breathing; the shape hops from the ground onto
    // its head and back, and the boss flashes at every strike.
    const float floor = Ground();
    const Vec2 boss{70.0f, floor + kBossSide * 0.5f + 4.0f};
    const std::array<Vec2, 3> stops{{{-stage.x * 0.5f + 50.0f, floor + kShapeSide * 0.5f},
                                     boss + Vec2{0.0f, (kBossSide + kShapeSide) * 0.5f},
                                     {stage.x * 0.5f - 40.0f, floor + kShapeSide * 0.5f}}};
    const Hop hop = HopAt(stops, 16.0f, time_);
    // Stop 1 is the boss's head, touched on the way out and again on the way home, so a strike
    // comes every 1.2 seconds.
    const bool struck = hop.stop == 1 && hop.since < kStruckSeconds;
    const float s = hop.stop == 1 ? squash(hop.since) : 1.0f;
    // Swings between 1.15 and 1.25 times the boss's side, about 110 to 120. It is placed before
    // the round body, so only its rim shows around it.
    const float crown = kBossSide * (1.2f + 0.05f * std::sin(time_ * 5.0f));
    Place(2, SpriteId::Spike, kBossColour, boss, {crown, crown});
    Place(3, SpriteId::Circle, struck ? kStruck : kBossColour, boss, {kBossSide / s, kBossSide * s});
    actors[3].face->gameObject().setActive(true);
    actors[3].face->setSprite(SpriteId::FaceAngry);
    actors[3].face->setColor(kFaceInk);
    Place(4, shape_, colour_, hop.at, {kShapeSide, kShapeSide});
    Hide(5);
}

void HouseAdScene::ShowShop() {
    // Four of the shop's items with their prices; the selection ring moves along them and the chosen
    // one's icon lifts.
    static constexpr std::array<SpriteId, 4> kItems{SpriteId::IconJuice, SpriteId::IconSlowmo,
                                                    SpriteId::IconCombo, SpriteId::IconSpeed};
    static constexpr std::array<int, 4> kPrices{50, 50, 150, 50};
    // The tighter of height and width decides. On a 560 by 190 stage that is min(160, 125) = 125;
    // four tiles and three gaps of 16 take 548, and the ring's 6 extra on either side just reach
    // the edges.
    const float tile = std::min(stage.y - 30.0f, (stage.x - 60.0f) / 4.0f);
    // At 4.0 seconds four steps of 0.9 have passed, so the choice has wrapped to item 0, 0.4
    // seconds into its turn.
    const auto chosen = static_cast<std::size_t>(time_ / kShopStepSeconds) % kItems.size();
    const float into = std::fmod(time_, kShopStepSeconds);
    for (std::size_t k = 0; k < kItems.size(); ++k) {
        const Vec2 at{(static_cast<float>(k) - 1.5f) * (tile + 16.0f), 0.0f};
        Place(k, SpriteId::Plate, kTile, at, {tile, tile});
        Actor& item = actors[k];
        // A quarter sine wave eases the icon up by 6 within 0.3 seconds and holds it there until
        // the turn passes on.
        const float lift = k == chosen ? 6.0f * std::sin(std::min(into / 0.3f, 1.0f) * 1.5707963f) : 0.0f;
        item.face->gameObject().setActive(true);
        item.face->setSprite(kItems[k]);
        item.face->setColor(kIcon);
        auto* icon = item.face->gameObject().getComponent<platform::UiRect>();
        // The size and offset below are meant for an icon that no longer fills its tile.
        icon->setFillsParent(false);
        icon->setSize({tile * 0.45f, tile * 0.45f});
        icon->setOffset({0.0f, tile * 0.12f + lift});
        item.label->gameObject().setActive(true);
        item.label->setText(moneyText(kPrices[k]));
        item.label->setColor(kGold);
        item.label->gameObject().getComponent<platform::UiRect>()->setOffset({0.0f, -tile * 0.32f});
    }
    const Vec2 ring{(static_cast<float>(chosen) - 1.5f) * (tile + 16.0f), 0.0f};
    Place(4, SpriteId::FocusRing, kRing, ring, {tile + 12.0f, tile + 12.0f});
    Hide(5);
}
