#pragma once
// Where a run stands, as every screen and the player read it: in the lobby, playing, summing up,
// held by a boss's cut-scene, in an obstacle course, paused. The game controller owns it and moves it
// from state to state; it is published while the controller is, so a floor below the game reads it
// here without knowing the game above it.

#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"

#include <vector>

namespace Run {

class RunState : public platform::UniqueInstance<RunState> {
public:
    bool playing = false;
    /// A boss cut-scene holds the player still.
    bool cutscene = false;
    /// The player is in an obstacle course.
    bool obstacle = false;
    bool lobby = true;
    /// The run is held behind the pause screen: no game time passes and the player takes no input.
    bool paused = false;
    /// The button that starts a run, on the lobby and the run summary.
    platform::ObjectHandle startButton;
    /// Every portal of the world, open or closed, which the edge arrow may point at.
    std::vector<platform::ObjectHandle> portals;

    /// Makes this the state every floor reads.
    void publish() { registerInstance(this); }
    /// Withdraws this state; readers then see no run at all.
    void withdraw() { clearInstance(this); }
};

} // namespace Run
