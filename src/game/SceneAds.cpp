// The advert integration, set up from data/ads.txt and connected to the run summary, and the house
// advert's card: a dark veil over everything, a card with a heading, the stage of its little film, a
// line of text, the reward's countdown and the one control, drawn above every other screen.

#include "ads/AdSettings.h"
#include "ads/HouseAdCard.h"
#include "ads/HouseAdScene.h"
#include "ads/InitializeAds.h"
#include "game/SceneParts.h"
#include "menus/SceneKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"
#include "progression/LevelController.h"
#include "save/Colors.h"

namespace Game {
namespace {

using platform::Vec2;
using SceneKit::kBody;
using SceneKit::kHeading;
using SceneKit::kSecondary;
using SceneKit::kSmall;
using SceneKit::kUnit;
namespace anchors = platform::anchors;

constexpr int kAdvertVeilOrder = 90;
constexpr int kAdvertCardOrder = 91;
constexpr int kAdvertTextOrder = 93;
// The film's things each draw over the one before, their faces and labels over them.
constexpr int kFilmOrder = 94;
constexpr int kFilmActors = 6;
const platform::Color kAdvertVeil{0.02f, 0.03f, 0.06f, 0.92f};
const platform::Color kStageSky{0.06f, 0.08f, 0.18f, 1.0f};
const platform::Color kStageEdge{0.3f, 0.36f, 0.56f, 1.0f};
const platform::Color kSkipColor{0.30f, 0.36f, 0.48f, 1.0f};

// From the card's top: the brand and, in the top-right corner, the one control; the heading, the
// film's stage, a line of text and the reward's countdown. The control's corner lies over the run
// summary's heading, well away from its buttons and START, so a second tap on the reward or a
// hurried START never lands on it.
constexpr float kInset = 3.0f * kUnit;
constexpr Vec2 kCloseSize{250.0f, 56.0f};
constexpr float kTitleTop = kInset + kCloseSize.y + kUnit;
constexpr Vec2 kStageSize{560.0f, 190.0f};
constexpr float kStageTop = kTitleTop + SceneKit::lineHeight(kHeading) + kUnit;
constexpr float kTextTop = kStageTop + kStageSize.y + 2.0f * kUnit;
constexpr float kCountdownTop = kTextTop + SceneKit::lineHeight(kSmall) + kUnit;
constexpr Vec2 kAdvertCardSize{640.0f, kCountdownTop + SceneKit::lineHeight(kBody) + kInset};

// The stage and the slots its film draws into: an image each, with a face on it and a label.
HouseAdScene& buildFilm(platform::Scene& scene, platform::GameObject& box) {
    platform::GameObject& stage =
        SceneKit::plate(scene, "House Advert Stage", &box, anchors::kTop, {0.0f, -kStageTop}, kStageSize,
                        kStageSky, kStageEdge, kAdvertCardOrder + 1);
    auto& film = stage.addComponent<HouseAdScene>();
    film.stage = kStageSize;
    for (int i = 0; i < kFilmActors; ++i) {
        const int order = kFilmOrder + 3 * i;
        platform::GameObject& actor = SceneKit::image(
            scene, "House Advert Actor", &stage, platform::SpriteId::Circle, {1.0f, 1.0f, 1.0f, 1.0f}, order);
        SceneKit::place(actor, anchors::kCenter, {}, {10.0f, 10.0f});
        platform::GameObject& face =
            SceneKit::image(scene, "House Advert Face", &actor, platform::SpriteId::None,
                            {1.0f, 1.0f, 1.0f, 1.0f}, order + 1);
        face.getComponent<platform::UiRect>()->setFillsParent(true);
        platform::TextLabel& label = SceneKit::textLine(scene, "House Advert Label", actor, anchors::kCenter,
                                                        {}, "", kSmall, 120.0f, order + 2);
        label.setBold(true);
        film.actors.push_back(
            {actor.getComponent<platform::Image>(), face.getComponent<platform::Image>(), &label});
    }
    return film;
}

void buildHouseCard(platform::Scene& scene) {
    // Wider than any window, so the veil hides the whole game behind the card.
    platform::GameObject& veil =
        SceneKit::panel(scene, "House Advert", nullptr, anchors::kCenter, {0.0f, 0.0f}, {8000.0f, 8000.0f},
                        &kAdvertVeil, kAdvertVeilOrder);
    // The card's driver sits beside the veil, so it keeps running while the veil is hidden.
    auto& advert = scene.createObject("House Advert Player").addComponent<HouseAdCard>();
    advert.root = veil.handle();
    platform::GameObject& box = SceneKit::card(scene, "House Advert Card", &veil, anchors::kCenter,
                                               {0.0f, 0.0f}, kAdvertCardSize, kAdvertCardOrder);
    // Other cards let the world glimmer through; this one hides the run summary behind it wholly.
    auto& fill = *box.getComponent<platform::Image>();
    fill.setColor(fill.color().withAlpha(1.0f));
    SceneKit::textLine(scene, "House Advert Brand", box, anchors::kTopLeft,
                       {kInset, -(kInset + (kCloseSize.y - SceneKit::lineHeight(kSmall)) * 0.5f)},
                       platform::Words("{0}  ADVERT", {platform::Words::verbatim("SKYFLING")}), kSmall,
                       300.0f, kAdvertTextOrder)
        .setColor(kSecondary);
    advert.title = &SceneKit::textLine(scene, "House Advert Title", box, anchors::kTop, {0.0f, -kTitleTop},
                                       "", kHeading, 580.0f, kAdvertTextOrder);
    advert.title->setBold(true);
    advert.film = &buildFilm(scene, box);
    advert.body = &SceneKit::textLine(scene, "House Advert Text", box, anchors::kTop, {0.0f, -kTextTop}, "",
                                      kSmall, 580.0f, kAdvertTextOrder);
    advert.countdown = &SceneKit::textLine(scene, "House Advert Countdown", box, anchors::kTop,
                                           {0.0f, -kCountdownTop}, "", kBody, 560.0f, kAdvertTextOrder);
    advert.countdown->setColor(Player::Colors::yellow.Color().toPlatform());
    platform::GameObject& close =
        SceneKit::button(scene, "House Advert Close", &box, anchors::kTopRight, {-kInset, -kInset},
                         kCloseSize, "SKIP", kSkipColor, [&advert] { advert.Close(); });
    // Buttons are drawn below cards elsewhere; this one sits on the card, so it goes above it.
    advert.closePlate = close.getComponent<platform::Image>();
    advert.closePlate->setSortOrder(kAdvertCardOrder + 1);
    advert.closeCaption = close.findChild("House Advert Close Caption")->getComponent<platform::TextLabel>();
    advert.closeCaption->setSortOrder(kAdvertTextOrder);
    veil.setActive(false);
}

} // namespace

void addAdverts(platform::Scene& scene) {
    std::string error;
    const AdSettings settings = AdSettings::Read(AdSettings::DefaultFile(), error);
    if (!error.empty()) {
        platform::log("Advert settings are the defaults: " + error);
    }
    auto& adverts =
        scene.createObject("InitializeAds").addComponent<InitializeAds>(settings.gameId, settings.testMode);
    // The run summary offers the rewarded video and takes its reward.
    adverts.offerChanged = [](bool ready) {
        if (LevelController::Instance != nullptr) {
            LevelController::Instance->OfferReward(ready);
        }
    };
    adverts.rewarded = [] {
        if (LevelController::Instance != nullptr) {
            LevelController::Instance->RewardOneLevel();
        }
    };
    buildHouseCard(scene);
}

} // namespace Game
