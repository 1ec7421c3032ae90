#include "player/AutoButton.h"

#include "audio/AudioManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/KeyBindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

const platform::Color kLit{0.95f, 0.96f, 1.0f, 1.0f};
const platform::Color kFlying{1.0f, 0.85f, 0.3f, 1.0f};
// Unlit, a dot leaves the frame's own track showing.
const platform::Color kUnlit{0.95f, 0.96f, 1.0f, 0.0f};

std::string upper(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

} // namespace

void AutoButton::onCreate() {
    registerInstance(this);
}

void AutoButton::onStart() {
    // Hidden until the game controller shows it for a run.
    gameObject().setActive(false);
}

void AutoButton::onDestroy() {
    clearInstance(this);
}

platform::Words AutoButton::HintWords(int secondsLeft) {
    return {"Recharging: AUTO is back in {0} s", {platform::Words::number(secondsLeft)}};
}

void AutoButton::onUpdate() {
    Player::PlayerMovement* player = Player::PlayerMovement::Instance;
    if (player == nullptr) {
        return;
    }
    const platform::Time& time = engine().time();
    const auto& state = player->autoBounce;
    charge_.Update(state.readyToAuto, state.autoBouncing, state.bounceUpgrade, state.autoCooldown,
                   time.deltaTime, time.unscaledDeltaTime);
    // The bounce starts on the press, not on the release: the player's driver then sees the bounce
    // running in the same frame and never takes the press for the start of an aim.
    const platform::Input& input = engine().input();
    const auto* button = gameObject().getComponent<platform::Button>();
    if (input.pointerPressed() && button != nullptr && button->hitTest(input.firstTouchPosition())) {
        if (charge_.phase() == Player::AutoCharge::Phase::Recharging) {
            charge_.Refused();
            Audio::AudioManager::PlayIfPresent("Error");
        }
        player->StartAutoBounce();
    }
    Show();
}

void AutoButton::Show() {
    using Phase = Player::AutoCharge::Phase;
    const Phase phase = charge_.phase();
    const auto lit = static_cast<std::size_t>(std::lround(charge_.ring() * static_cast<float>(ring.size())));
    for (std::size_t i = 0; i < ring.size(); ++i) {
        ring[i]->setColor(i < lit ? (phase == Phase::Bouncing ? kFlying : kLit) : kUnlit);
    }
    const bool counting = phase == Phase::Recharging;
    if (icon != nullptr) {
        icon->gameObject().setActive(!counting);
    }
    if (seconds != nullptr) {
        seconds->gameObject().setActive(counting);
        seconds->setText(platform::Words::number(charge_.secondsLeft()));
    }
    const auto* keys = engine().services().find<platform::KeyBindings>();
    const std::string key = keys != nullptr ? upper(platform::keyNameOf(keys->autoBounce)) : std::string{};
    scene().setActive(keyCap, !key.empty());
    if (keyName != nullptr) {
        // The cap shows the key as the keyboard names it, as short as a key's legend.
        keyName->setText(platform::Words::verbatim(key));
    }
    scene().setActive(hint, charge_.hintShowing());
    if (hintText != nullptr && charge_.hintShowing()) {
        hintText->setText(HintWords(charge_.secondsLeft()));
    }
}

void AutoButton::SetActive(bool b) {
    if (sr != nullptr) {
        sr->setColor(b ? platform::Color{1.0f, 1.0f, 1.0f, 1.0f} : platform::Color{0.5f, 0.5f, 0.5f, 1.0f});
    }
}
