/*
 * Drives a run from the start button through death and back to the lobby, keeping full-screen
 * adverts out of play. StartGame resets the world through RestartGame and then lets StartPlaying
 * set normal time and show the score and health objects; PlayerDied ends the run and counts
 * towards the next advert. Adverts are a debt held in advertsOwed_, which ShowOwedAdvert pays off
 * from StartGame, onUpdate or EnterLobby. A start requested behind an advert is kept in
 * startAfterAdvert_, and onUpdate repeats it once the screen is free.
 */
#include "game/GameController.h"

#include "ads/InitializeAds.h"
#include "bosses/BossController.h"
#include "entities/SpawnEnemies.h"
#include "platform/ads/AdService.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "player/PlayerMovement.h"
#include "player/StartLavaWall.h"
#include "presentation/CameraMovement.h"
#include "presentation/PpController.h"
#include "progression/LevelController.h"
#include "progression/Score.h"
#include "save/SaveManager.h"
#include "world/Arena.h"
#include "world/KeyHole.h"
#include "world/Warp.h"

namespace Game {
namespace {

constexpr float kOverlayFadeSeconds = 0.5f;

} // namespace

void GameController::onStart() {
    gameCounter = 0;
    registerInstance(this);
    run_.publish();
    UpdatePP();
    engine().time().timeScale = 1.0f;
}

void GameController::onDestroy() {
    run_.withdraw();
    clearInstance(this);
}

void GameController::UpdatePP() {
    if (PpController::Instance != nullptr) {
        PpController::Instance->UpdateSave();
    }
}

void GameController::SetPerformanceMode(bool p) {
    SaveManager::Instance->state.performance = p;
    SaveManager::Instance->Save();
    UpdatePP();
}

void GameController::StartGame() {
    if (playing) {
        return;
    }
    // No run starts behind an advert: one still owed comes first, and the run once it has ended.
    ShowOwedAdvert();
    // Assigned afresh on each call, so the retry from onUpdate clears the flag when the screen is
    // free. If a second owed advert has just come up, the flag stays set and the wait goes on.
    startAfterAdvert_ = platform::advertOnScreen(engine().services());
    if (startAfterAdvert_) {
        return;
    }
    playing = true;
    paused = false;
    RestartGame();
    StartPlaying();
}

// Enemies, bosses and the warp may be absent, but the player, camera, score and save instances are
// used unchecked and must exist before a run starts.
void GameController::RestartGame() {
    if (SpawnEnemies::Instance != nullptr) {
        SpawnEnemies::Instance->ResetGame();
    }
    Player::PlayerMovement::Instance->RestartGame();
    CameraMovement::Instance->ResetGame();
    Score::Instance->ResetScore();
    scene().setActive(healthBar, true);
    if (overlay != nullptr) {
        overlay->crossFadeAlpha(0.0f, kOverlayFadeSeconds);
    }
    if (BossController::Instance != nullptr) {
        BossController::Instance->ResetBosses();
    }
    if (SaveManager::Instance->state.autoUpgrade >= 1) {
        scene().setActive(autoBounceBtn, true);
    }
    lobby = false;
    cutscene = false;
    for (platform::ObjectHandle h : lavaWalls) {
        if (platform::GameObject* o = scene().get(h)) {
            if (auto* wall = o->getComponent<StartLavaWall>()) {
                wall->Restart();
            }
        }
    }
    ResetKeyHoles();
    ResetArenas();
    if (Warp::Instance != nullptr) {
        Warp::Instance->Restart();
    }
    obstacle = false;
}

void GameController::ResetKeyHoles() {
    for (platform::ObjectHandle h : keyHoles) {
        if (platform::GameObject* o = scene().get(h)) {
            o->getComponent<KeyHole>()->Restart();
        }
    }
}

void GameController::ResetArenas() {
    for (platform::ObjectHandle h : arenas) {
        if (platform::GameObject* o = scene().get(h)) {
            o->getComponent<Arena>()->StartArena();
        }
    }
}

void GameController::StartPlaying() {
    engine().time().timeScale = 1.0f;
    scene().setActive(health, true);
    scene().setActive(score, true);
    lobby = false;
}

void GameController::PlayerDied() {
    scene().setActive(startButton, true);
    if (LevelController::Instance != nullptr) {
        LevelController::Instance->SetXp();
    }
    // ShowOwedAdvert does nothing and StartGame ignores the button while this is true, so both
    // depend on it being cleared here.
    playing = false;
    scene().setActive(healthBar, false);
    if (overlay != nullptr) {
        overlay->crossFadeAlpha(1.0f, kOverlayFadeSeconds);
    }
    scene().setActive(autoBounceBtn, false);
    IncrementGameCounter();
}

// The count goes from 0 to 6 over six deaths; the seventh makes it 7, which adds one owed advert
// and starts again from 0. Nothing is shown here, so the summary can run first.
void GameController::IncrementGameCounter() {
    gameCounter += 1;
    if (gameCounter > 6) {
        advertsOwed_ += 1;
        gameCounter = 0;
    }
}

void GameController::onUpdate() {
    if (startAfterAdvert_) {
        if (!platform::advertOnScreen(engine().services())) {
            StartGame();
        }
        return;
    }
    // The player first sees the run counted and filled; a summary left earlier brings its advert
    // as it is left (StartGame, EnterLobby).
    const LevelController* summary = LevelController::Instance;
    // Without a LevelController there is no count to wait for, so an owed advert is due at once.
    if (summary == nullptr || !(summary->Counting() || summary->Filling())) {
        ShowOwedAdvert();
    }
}

void GameController::ShowOwedAdvert() {
    if (advertsOwed_ == 0 || playing || InitializeAds::Instance == nullptr ||
        platform::advertOnScreen(engine().services())) {
        return;
    }
    // Each call pays off one advert, so two owed ones need two calls, with the screen free before
    // the second.
    advertsOwed_ -= 1;
    InitializeAds::Instance->ShowAd();
}

void GameController::RewardAd() {
    if (InitializeAds::Instance != nullptr) {
        InitializeAds::Instance->ShowRewardedVideo();
    }
}

void GameController::EnterLobby() {
    lobby = true;
    ShowOwedAdvert();
}

} // namespace Game
