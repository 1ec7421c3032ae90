#include "player/AutoButton.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "player/PlayerMovement.h"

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

void AutoButton::onUpdate() {
    // The bounce starts on the press, not on the release: the player's driver then sees the bounce
    // running in the same frame and never takes the press for the start of an aim.
    const platform::Input& input = engine().input();
    const auto* button = gameObject().getComponent<platform::Button>();
    if (input.pointerPressed() && button != nullptr && button->hitTest(input.firstTouchPosition()) &&
        Player::PlayerMovement::Instance != nullptr) {
        Player::PlayerMovement::Instance->StartAutoBounce();
    }
}

void AutoButton::SetActive(bool b) {
    if (sr != nullptr) {
        sr->setColor(b ? platform::Color{1.0f, 1.0f, 1.0f, 1.0f} : platform::Color{0.5f, 0.5f, 0.5f, 1.0f});
    }
}
