#pragma once
// Pausing and the keys of the menus. During a run, Escape or P or the gamepad's Start (or the window
// losing focus, or the gamepad in use being unplugged) holds the game behind the pause screen:
// Resume, Settings, Quit to lobby; the same keys again, or the pad's B or Back, resume. Outside a
// run, Escape (or the pad's B or Back) closes what is open inside the screen on top (StepBack), else
// that screen; it goes from the run summary to the lobby, and in the lobby asks before quitting.
//
// Pausing holds game time (time scale 0) and the player's input; an aim in progress is let go
// without a launch, so a run never resumes stuck in slow motion. Quitting to the lobby ends the run
// as a death would, so its kills, distance and score still count.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"

namespace Menus {

class RunScreens;

class PauseMenu : public platform::Behaviour, public platform::UniqueInstance<PauseMenu> {
public:
    /// The pause screen, and its card (hidden while the settings are open over it).
    platform::ObjectHandle overlay;
    platform::ObjectHandle card;
    /// The settings screen the pause screen opens.
    platform::ObjectHandle settings;
    /// The question asked before quitting the game.
    platform::ObjectHandle quitDialog;
    /// The first-start screen: Escape there asks before quitting rather than skipping the choice.
    platform::ObjectHandle firstStart;
    RunScreens* screens = nullptr;

    bool paused() const { return paused_; }
    void Pause();
    void Resume();
    /// Opens the settings over the paused run; closing them comes back here.
    void OpenSettings();
    /// Ends the run and returns to the lobby.
    void QuitToLobby();
    /// Asks before quitting; Quit() ends the game.
    void AskToQuit();
    void Quit();

protected:
    void onCreate() override { registerInstance(this); }
    void onDestroy() override { clearInstance(this); }
    void onUpdate() override;

private:
    void escapeOutsideRun();

    bool paused_ = false;
    float heldTimeScale_ = 1.0f;
};

} // namespace Menus
