/*
 * Reads the keys, the pad and the window's focus each frame and acts by state: a paused run steps
 * back out, a playing one can be held, and outside a run a step back closes what is on top or asks
 * about quitting. Holding a run sets the engine's time scale to zero and keeps the old value for
 * Resume to put back. The paused_ flag keeps that pair in step, so a repeated Pause or Resume does
 * nothing.
 */
#include "menus/PauseMenu.h"

#include "game/GameController.h"
#include "menus/RunScreens.h"
#include "menus/StepBack.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "player/PlayerMovement.h"
#include "run/RunState.h"

namespace Menus {
namespace {

bool isActive(const platform::Scene& scene, platform::ObjectHandle handle) {
    const platform::GameObject* o = scene.get(handle);
    return o != nullptr && o->activeSelf();
}

} // namespace

void PauseMenu::onUpdate() {
    const Run::RunState* run = Run::RunState::Instance;
    // Keys behind an advert do nothing: it takes all input while it is on screen.
    if (run == nullptr || platform::advertOnScreen(engine().services())) {
        return;
    }
    const platform::Input& input = engine().input();
    const bool back = input.keyPressed(platform::Key::Escape) ||
                      input.padPressed(platform::PadButton::East) ||
                      input.padPressed(platform::PadButton::Back);
    // Escape is in both sets. P and Start are not in back, so they do nothing outside a run, and
    // the pad's East and Back do not pause a run in play.
    const bool pauseKey = input.keyPressed(platform::Key::Escape) || input.keyPressed(platform::Key::P) ||
                          input.padPressed(platform::PadButton::Start);
    // While paused, the pad's back buttons also step back out (closing the settings, resuming).
    const bool key = paused_ ? pauseKey || back : pauseKey;
    if (paused_) {
        if (!run->playing) {
            // The run ended some other way (a reload, a quit): nothing is left to hold.
            Resume();
        } else if (isActive(scene(), settings)) {
            // When stepBackWithin returns true the settings stay open, so one press goes back one
            // level. Once they close, the branch below brings the card back at the next update,
            // and the same press cannot also resume.
            if (key && !stepBackWithin(*scene().get(settings))) {
                scene().setActive(settings, false);
            }
        } else {
            // Back from the settings: the pause card shows again.
            scene().setActive(card, true);
            if (key) {
                Resume();
            }
        }
        return;
    }
    if (run->playing) {
        // Unplugging the pad in play holds the run until the player is back.
        if (key || !engine().focused() || input.padLost()) {
            Pause();
        }
        return;
    }
    if (back) {
        escapeOutsideRun();
    }
}

// The quit question is tested first because it is also listed among the menu screens. The first
// start is not closed from here: with it on top in the lobby, stepping back asks about quitting
// instead. The caller has already ruled out a null run.
void PauseMenu::escapeOutsideRun() {
    const Run::RunState* run = Run::RunState::Instance;
    const platform::GameObject* top = screens != nullptr ? screens->openMenu() : nullptr;
    if (isActive(scene(), quitDialog)) {
        scene().setActive(quitDialog, false);
    } else if (top != nullptr && top->handle() != firstStart) {
        if (!stepBackWithin(*top)) {
            screens->CloseMenu();
        }
    } else if (!run->lobby) {
        Game::GameController::Instance->EnterLobby();
    } else {
        AskToQuit();
    }
}

void PauseMenu::Pause() {
    Run::RunState* run = Run::RunState::Instance;
    if (paused_ || run == nullptr || !run->playing) {
        return;
    }
    platform::Time& time = engine().time();
    if (time.timeScale < 1.0f && Player::PlayerMovement::Instance != nullptr) {
        Player::PlayerMovement::Instance->ResetSlowmo();
    }
    // Stored after ResetSlowmo, so Resume restores the scale left by that call. A second Pause
    // without the guard above would store 0 and leave time stopped after Resume.
    heldTimeScale_ = time.timeScale;
    time.timeScale = 0.0f;
    paused_ = true;
    run->paused = true;
    scene().setActive(overlay, true);
    // The card may still be hidden from OpenSettings if the last pause ended with the settings
    // open, since Resume does not show it again.
    scene().setActive(card, true);
}

void PauseMenu::Resume() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    if (Run::RunState* run = Run::RunState::Instance) {
        run->paused = false;
    }
    engine().time().timeScale = heldTimeScale_;
    scene().setActive(settings, false);
    scene().setActive(overlay, false);
}

void PauseMenu::OpenSettings() {
    // Only the card is hidden; the overlay stays, so its veil still dims the run behind the
    // settings.
    scene().setActive(card, false);
    scene().setActive(settings, true);
}

void PauseMenu::QuitToLobby() {
    // Resuming first restores the time scale and clears the paused flags, so the kill and the
    // lobby do not start with time stopped.
    Resume();
    if (Player::PlayerMovement::Instance != nullptr) {
        Player::PlayerMovement::Instance->KillPlayer("quit");
    }
    if (Game::GameController* game = Game::GameController::Instance) {
        game->EnterLobby();
    }
}

void PauseMenu::AskToQuit() {
    scene().setActive(quitDialog, true);
}

void PauseMenu::Quit() {
    engine().requestQuit();
}

} // namespace Menus
