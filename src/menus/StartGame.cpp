/*
 * Keeps the two choices in perf and pull until GoToLobby writes them to the save, so nothing is
 * stored while the player is still switching. On a save already started, onStart closes the screen
 * at once; otherwise it sets the starting tints, and the Select methods then change a choice and
 * repaint its pair of buttons. SelectButton sets selectedG, and GoToLobby refuses until it is set.
 */
#include "menus/StartGame.h"

#include "audio/AudioManager.h"
#include "game/GameController.h"
#include "menus/MenuKit.h"
#include "menus/MenuTints.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "save/SaveManager.h"

namespace Menus {
namespace {

void tint(platform::Image* image, platform::Color color) {
    // A button pointer may be left null, so a screen built without one of them still runs.
    if (image != nullptr) {
        image->setColor(color);
    }
}

void previewPerformance(bool p) {
    if (Game::GameController::Instance != nullptr) {
        Game::GameController::Instance->SetPerformanceMode(p);
    }
}

} // namespace

void StartGame::onStart() {
    if (SaveManager::Instance->state.startedSaveFile) {
        close();
        return;
    }
    // Neither graphics mode is chosen yet, so neither shows chosen; pull is the default direction.
    tint(pBtn, kUnchosen);
    tint(gBtn, kUnchosen);
    pull = true;
    tint(pullBtn, kChosen);
    tint(pushBtn, kUnchosen);
}

void StartGame::SelectButton(std::string_view c) {
    tint(startBtn, kChosen);
    selectedG = true;
    if (waitNotice != nullptr) {
        waitNotice->gameObject().setActive(false);
    }
    if (c == "perf") {
        tint(pBtn, kChosen);
        tint(gBtn, kUnchosen);
        perf = true;
    } else if (c == "grap") {
        tint(gBtn, kChosen);
        tint(pBtn, kUnchosen);
        perf = false;
    }
    previewPerformance(perf);
}

void StartGame::SelectControls(std::string_view c) {
    selectedC = true;
    if (c == "pull") {
        tint(pullBtn, kChosen);
        tint(pushBtn, kUnchosen);
        pull = true;
    } else if (c == "push") {
        tint(pushBtn, kChosen);
        tint(pullBtn, kUnchosen);
        pull = false;
    }
}

void StartGame::GoToLobby() {
    if (!selectedG) {
        // Refused: the line that says why stands out, and the refusal sounds.
        if (waitNotice != nullptr) {
            waitNotice->setColor(Game::MenuKit::kText);
            waitNotice->setBold(true);
        }
        Audio::AudioManager::PlayIfPresent("Error");
        return;
    }
    // Applied again before storing, so the running game and the save hold the same mode.
    previewPerformance(perf);
    Game::PlayerSave& save = SaveManager::Instance->state;
    // Must be set before Save(): it is what makes the next onStart close the screen instead of
    // asking again.
    save.startedSaveFile = true;
    save.pull = pull;
    save.performance = perf;
    SaveManager::Instance->Save();
    close();
}

void StartGame::close() {
    gameObject().setActive(false);
    scene().setActive(defaultUI, true);
}

} // namespace Menus
