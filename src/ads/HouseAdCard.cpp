#include "ads/HouseAdCard.h"

#include "ads/HouseAdService.h"
#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "save/SaveManager.h"

#include <cmath>

namespace {

struct Card {
    const char* heading;
    const char* text;
};

// Index 0 is the kill event's progress; the others are tips and features.
const Card kCards[] = {
    {"KILL EVENT", ""},
    {"TIP: AIM IN SLOW MOTION", "Hold anywhere and drag: time slows down while you aim."},
    {"THE SHOP", "Spend your coins on health, slow motion, combos and missiles."},
    {"TIP: COMBOS", "Hit enemies quickly one after another to multiply your points."},
    {"MAKE IT YOURS", "Pick a colour, a shape and a face in the customisation screen."},
};
constexpr int kCardCount = static_cast<int>(sizeof(kCards) / sizeof(kCards[0]));

} // namespace

void HouseAdCard::Message(int index, int eventKills, int eventTarget, platform::Words& heading,
                          platform::Words& text) {
    const Card& card = kCards[((index % kCardCount) + kCardCount) % kCardCount];
    heading = card.heading;
    text = *card.text != '\0'
               ? platform::Words(card.text)
               : platform::Words("Every hit counts: {0}/{1} towards the event's face.",
                                 {platform::Words::number(eventKills), platform::Words::number(eventTarget)});
}

void HouseAdCard::Close() {
    if (service_ != nullptr) {
        service_->close();
    }
}

void HouseAdCard::onUpdate() {
    service_ = engine().services().find<HouseAdService>();
    if (service_ == nullptr) {
        return;
    }
    if (service_->showing() && !open_) {
        Open();
    }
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

void HouseAdCard::Open() {
    open_ = true;
    platform::Words heading, text;
    const Game::PlayerSave* save = SaveManager::Instance != nullptr ? &SaveManager::Instance->state : nullptr;
    Message(shows_++, save != nullptr ? save->eventKills : 0, save != nullptr ? save->desiredEventKills : 0,
            heading, text);
    title->setText(service_->rewarded() ? platform::Words("WATCH FOR A LEVEL UP") : heading);
    body->setText(service_->rewarded()
                      ? platform::Words("One whole level and its coins, when the countdown ends.")
                      : text);
    scene().setActive(root, true);
    if (auto* render = platform::RenderSystem::of(engine())) {
        render->setModal(scene().get(root));
    }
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
    const int seconds = static_cast<int>(std::ceil(service_->remaining()));
    if (service_->rewarded()) {
        countdown->setText(
            platform::Words::counted(seconds, "Reward in {0} second", "Reward in {0} seconds"));
        closeCaption->setText("CLOSE, NO REWARD");
    } else {
        countdown->setText(platform::Words::counted(seconds, "Back to the game in {0} second",
                                                    "Back to the game in {0} seconds"));
        const float shown = HouseAdService::kVideoSeconds - service_->remaining();
        const int skipIn = static_cast<int>(std::ceil(HouseAdService::kVideoSkippableAfter - shown));
        closeCaption->setText(service_->closable()
                                  ? platform::Words("SKIP")
                                  : platform::Words("SKIP IN {0}", {platform::Words::number(skipIn)}));
    }
    closeButton->setInteractable(service_->closable());
    // A button that cannot be pressed yet shows at half strength, its caption too.
    closeCaption->setColor({1.0f, 1.0f, 1.0f, service_->closable() ? 1.0f : 0.5f});
}
