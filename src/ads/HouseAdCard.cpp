/*
 * Puts the service's current advert on screen as a modal card and drives its clock. Each update
 * finds the service, opens the card when a show begins, advances the show by real time and takes
 * the card down once the show is over. While the card is up, its captions are rewritten from the
 * service's state in the same update.
 */
#include "ads/HouseAdCard.h"

#include "ads/HouseAdService.h"
#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "save/Colors.h"
#include "save/SaveManager.h"
#include "save/ShapeTable.h"

#include <cmath>

namespace {

using Film = HouseAdScene::Kind;

// An empty text marks the card whose line Message builds from the kill counts.
struct Card {
    const char* heading;
    const char* text;
    Film film;
};

// Index 0 is the kill event's progress; the others are tips and features.
const Card kCards[] = {
    {"KILL EVENT", "", Film::Bounce},
    {"TIP: AIM IN SLOW MOTION", "Hold anywhere and drag: time slows down while you aim.", Film::Bounce},
    {"THE SHOP", "Spend your coins on health, slow motion, combos and missiles.", Film::Shop},
    {"BOSS ARENAS", "Fly into a hall, wait for the boss's spell, then bounce on its head.", Film::Boss},
    {"TIP: COMBOS", "Hit enemies quickly one after another to multiply your points.", Film::Bounce},
    {"MAKE IT YOURS", "Pick a colour, a shape and a face in the customisation screen.", Film::Bounce},
};
// A control that may not be used yet shows at half strength, its caption too.
constexpr float kLockedAlpha = 0.5f;
// Kept as a signed int, since Message takes remainders of an index that may be negative.
constexpr int kCardCount = static_cast<int>(sizeof(kCards) / sizeof(kCards[0]));

} // namespace

HouseAdScene::Kind HouseAdCard::Message(int index, int eventKills, int eventTarget, platform::Words& heading,
                                        platform::Words& text) {
    // The second remainder brings negative indexes into range: with six cards, 7 gives card 1, and
    // -1 gives -1, then 5.
    const Card& card = kCards[((index % kCardCount) + kCardCount) % kCardCount];
    heading = card.heading;
    text = *card.text != '\0'
               ? platform::Words(card.text)
               : platform::Words("Every hit counts: {0}/{1} towards the event's face.",
                                 {platform::Words::number(eventKills), platform::Words::number(eventTarget)});
    return card.film;
}

void HouseAdCard::Close() {
    // The service is looked up in onUpdate, so there is none to ask before the first update.
    if (service_ == nullptr) {
        return;
    }
    // The control takes every click, so that one let go just after the skip unlocks counts; a click
    // before then is refused aloud.
    if (!service_->closable()) {
        Audio::AudioManager::PlayIfPresent("Error");
        return;
    }
    // Only the service is told here; Shut runs from onUpdate once showing() turns false.
    service_->close();
}

void HouseAdCard::onUpdate() {
    service_ = engine().services().find<HouseAdService>();
    if (service_ == nullptr) {
        return;
    }
    if (service_->showing() && !open_) {
        Open();
    }
    // Advancing comes between opening and shutting: a show counts from the frame it opens in, and
    // one that ends during this step is taken down in the same update, before Refresh could write
    // to it.
    if (open_) {
        service_->advance(engine().time().unscaledDeltaTime);
    }
    if (!service_->showing() && open_) {
        Shut();
    }
    if (open_) {
        Refresh();
    }
}

// Needs title and body set, as Refresh needs countdown and closeCaption; film and closePlate may
// be left null. Without a save the counts are zero and the film plays a blue circle.
void HouseAdCard::Open() {
    open_ = true;
    platform::Words heading, text;
    const Game::PlayerSave* save = SaveManager::Instance != nullptr ? &SaveManager::Instance->state : nullptr;
    // The turn moves on for rewarded shows too. Their heading and text are replaced below, but the
    // film still comes from the message drawn here.
    const HouseAdScene::Kind kind = Message(shows_++, save != nullptr ? save->eventKills : 0,
                                            save != nullptr ? save->desiredEventKills : 0, heading, text);
    title->setText(service_->rewarded() ? platform::Words("WATCH FOR A LEVEL UP") : heading);
    body->setText(service_->rewarded()
                      ? platform::Words("One whole level and its coins, when the countdown ends.")
                      : text);
    if (film != nullptr) {
        const platform::SpriteId shape = save != nullptr
                                             ? Game::spriteAt(Game::kShapeSprites, save->currentShapeInt)
                                             : platform::SpriteId::Circle;
        const Game::Color colour = save != nullptr ? save->currentColor : Player::Colors::blue.Color();
        film->Play(kind, shape, colour.toPlatform());
    }
    scene().setActive(root, true);
    if (auto* render = platform::RenderSystem::of(engine())) {
        render->setModal(scene().get(root));
    }
    // The scale is kept before it is zeroed, so that Shut can put back whatever was running. open_
    // stops a second Open while the card is up, which would store the zero instead.
    heldTimeScale_ = engine().time().timeScale;
    engine().time().timeScale = 0.0f;
    // The card is silent: the music steps back behind it, as the game does.
    Audio::AudioManager::DimMusicIfPresent(true);
}

void HouseAdCard::Shut() {
    open_ = false;
    scene().setActive(root, false);
    if (auto* render = platform::RenderSystem::of(engine())) {
        render->setModal(nullptr);
    }
    engine().time().timeScale = heldTimeScale_;
    Audio::AudioManager::DimMusicIfPresent(false);
}

void HouseAdCard::Refresh() {
    // One countdown on the card: the reward's on the rewarded one, the skip's in the full-screen
    // one's own control.
    const int seconds = static_cast<int>(std::ceil(service_->remaining()));
    countdown->gameObject().setActive(service_->rewarded());
    if (service_->rewarded()) {
        // The seconds are rounded up, so 2.1 left reads 3 and 0.2 left still reads 1.
        countdown->setText(
            platform::Words::counted(seconds, "Reward in {0} second", "Reward in {0} seconds"));
        closeCaption->setText("CLOSE");
    } else {
        // The service gives the time left, so the time already shown is the full length less that.
        // With 2.3 seconds to go before the skip, the caption reads "SKIP IN 3".
        const float shown = HouseAdService::kVideoSeconds - service_->remaining();
        const int skipIn = static_cast<int>(std::ceil(HouseAdService::kVideoSkippableAfter - shown));
        closeCaption->setText(service_->closable()
                                  ? platform::Words("SKIP  >")
                                  : platform::Words("SKIP IN {0}", {platform::Words::number(skipIn)}));
    }
    const float alpha = service_->closable() ? 1.0f : kLockedAlpha;
    closeCaption->setColor({1.0f, 1.0f, 1.0f, alpha});
    if (closePlate != nullptr) {
        // Only the strength changes, so the plate keeps its own tint, while the caption is always
        // white.
        closePlate->setColor(closePlate->color().withAlpha(alpha));
    }
}
