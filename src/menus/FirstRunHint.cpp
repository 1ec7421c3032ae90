/*
 * Decides on each update whether the hint is visible, from the run's state, the saved death count
 * and a flag set by the first release, then words it for the device in use and moves it beside the
 * player.
 */
#include "menus/FirstRunHint.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TextLabel.h"
#include "player/PlayerMovement.h"
#include "run/RunState.h"
#include "save/SaveManager.h"

namespace Menus {

void FirstRunHint::onUpdate() {
    const Run::RunState* run = Run::RunState::Instance;
    const Player::PlayerMovement* movement = Player::PlayerMovement::Instance;
    const platform::GameObject* player = movement != nullptr ? &movement->gameObject() : nullptr;
    const bool firstRun = SaveManager::Instance != nullptr && SaveManager::Instance->state.deaths == 0;
    const bool playing = run != nullptr && run->playing && !run->paused;
    const platform::Input& input = engine().input();
    // Checked before show is worked out, so the hint goes in the same update as the release. A
    // release while paused, or while readyToJump is false, does not count.
    if (playing && movement != nullptr && movement->launch.readyToJump && input.aim().released) {
        flung_ = true;
    }
    const bool show = playing && firstRun && !flung_ && player != nullptr && player->activeInHierarchy();
    if (label != nullptr) {
        label->setEnabled(show);
        // A player with a gamepad in hand is told the pad's way.
        const char* words = input.frame().padInUse ? kPadWords : kTouchWords;
        if (show && label->text() != words) {
            label->setText(words);
        }
    }
    if (show) {
        gameObject().setPosition(player->position() + offset);
    }
}

} // namespace Menus
