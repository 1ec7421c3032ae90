// The advert integration, set up from data/ads.txt and connected to the run summary, and the house
// advert's card: a dark veil over everything, a card with a heading, a line of text, the countdown
// and the close button, drawn above every other screen.

#include "ads/AdSettings.h"
#include "ads/HouseAdCard.h"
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
const platform::Color kAdvertVeil{0.02f, 0.03f, 0.06f, 0.92f};
constexpr Vec2 kAdvertCardSize{620.0f, 400.0f};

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
    SceneKit::textLine(scene, "House Advert Brand", box, anchors::kTop, {0.0f, -5.0f * kUnit}, "SKYFLING",
                       kSmall, 560.0f, kAdvertTextOrder)
        .setColor(kSecondary);
    advert.title = &SceneKit::textLine(scene, "House Advert Title", box, anchors::kTop,
                                       {0.0f, -11.0f * kUnit}, "", kHeading, 580.0f, kAdvertTextOrder);
    advert.title->setBold(true);
    advert.body = &SceneKit::textLine(scene, "House Advert Text", box, anchors::kTop, {0.0f, -19.0f * kUnit},
                                      "", kSmall, 580.0f, kAdvertTextOrder);
    advert.countdown = &SceneKit::textLine(scene, "House Advert Countdown", box, anchors::kTop,
                                           {0.0f, -28.0f * kUnit}, "", kBody, 560.0f, kAdvertTextOrder);
    advert.countdown->setColor(Player::Colors::yellow.Color().toPlatform());
    platform::GameObject& close = SceneKit::button(
        scene, "House Advert Close", &box, anchors::kBottom, {0.0f, 4.0f * kUnit}, {400.0f, 64.0f}, "SKIP",
        platform::Color{0.30f, 0.36f, 0.48f, 1.0f}, [&advert] { advert.Close(); });
    // Buttons are drawn below cards elsewhere; this one sits on the card, so it goes above it.
    close.getComponent<platform::Image>()->setSortOrder(kAdvertCardOrder + 1);
    advert.closeButton = close.getComponent<platform::Button>();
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
