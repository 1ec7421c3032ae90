#pragma once
// The bot: plays through the same input path a person uses (press, drag, release on the screen,
// clicks on the start button), so tests, demos and soak runs exercise the real game. It prints one
// line per finished run to its output.

#include "platform/input/InputSource.h"

#include <cstdint>
#include <deque>
#include <ostream>

namespace platform {
class Engine;
}

namespace Game {

class AutoPlayer : public platform::InputSource {
public:
    AutoPlayer(platform::Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

    platform::InputFrame poll() override;

    /// Runs finished so far.
    int runsFinished() const { return runs_; }

private:
    void planStart();
    void planLaunch();
    void reportRunIfEnded();

    platform::Engine& engine_;
    std::ostream& out_;
    /// Input frames already decided (a gesture spans several frames).
    std::deque<platform::InputFrame> planned_;
    bool wasPlaying_ = false;
    int runs_ = 0;
    int framesSinceLaunch_ = 0;
};

} // namespace Game
