#pragma once
// The run state (lobby, run, run summary) and the life of a run: start, the reset of every subsystem
// in a fixed order, the hand-over of a death to the run summary, and the performance setting.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "run/RunState.h"

#include <vector>

namespace platform {
class Image;
}

namespace Game {

class GameController : public platform::Behaviour, public platform::UniqueInstance<GameController> {
    /// The run's state, which the floors below read as `Run::RunState::Instance`.
    Run::RunState run_;

public:
    // The flags of the run state (see `Run::RunState`), by their names here.
    bool& playing = run_.playing;
    bool& cutscene = run_.cutscene;
    bool& obstacle = run_.obstacle;
    bool& lobby = run_.lobby;
    bool& paused = run_.paused;
    /// Deaths since the last full-screen advert.
    int gameCounter = 0;

    // Scene references.
    platform::ObjectHandle score;
    platform::ObjectHandle health;
    platform::ObjectHandle& startButton = run_.startButton;
    platform::ObjectHandle healthBar;
    platform::ObjectHandle autoBounceBtn;
    platform::Image* overlay = nullptr;
    /// Lava-wall triggers, put back at every new run.
    std::vector<platform::ObjectHandle> lavaWalls;
    /// Objects carrying every arena and every key hole of the world, refilled and closed at every run.
    std::vector<platform::ObjectHandle> arenas;
    std::vector<platform::ObjectHandle> keyHoles;
    std::vector<platform::ObjectHandle>& portals = run_.portals;

    /// Bound to the start button; ignored while a run is playing. An owed full-screen advert comes
    /// first, and the run starts once no advert is on screen.
    void StartGame();
    /// Puts every subsystem back into its starting state, in a fixed order.
    void RestartGame();
    /// Called once per death by the player.
    void PlayerDied();
    /// Bound to the button that returns to the lobby; shows an owed full-screen advert over it.
    void EnterLobby();
    /// Bound to the run summary's rewarded-video offer.
    void RewardAd();
    /// Stores the performance setting and applies it at once.
    void SetPerformanceMode(bool p);
    /// Re-applies the stored performance setting (frame-rate target and effects).
    void UpdatePP();

protected:
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void StartPlaying();
    void ResetKeyHoles();
    void ResetArenas();
    void IncrementGameCounter();
    /// Shows one owed full-screen advert, unless a run is on or an advert is on screen already.
    void ShowOwedAdvert();

    /// Full-screen adverts owed by every seventh death and not shown yet. One is shown as soon as
    /// the run summary has counted and filled, and at the latest as the player leaves the summary.
    int advertsOwed_ = 0;
    /// START came while an advert was on screen: the run starts once it has ended.
    bool startAfterAdvert_ = false;
};

} // namespace Game
