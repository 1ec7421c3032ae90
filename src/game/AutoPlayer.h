#pragma once
// The bot: plays through the same input path a person uses (press, drag, release on the screen,
// clicks on the start button), so tests, demos and soak runs exercise the real game.

#include "platform/input/InputSource.h"

#include <cstdint>
#include <deque>

namespace platform {
class Engine;
}

namespace Game {

class AutoPlayer : public platform::InputSource {
public:
    explicit AutoPlayer(platform::Engine& engine) : engine_(engine) {}

    platform::InputFrame poll() override;

private:
    void planStart();
    void planLaunch();

    platform::Engine& engine_;
    /// Input frames already decided (a gesture spans several frames).
    std::deque<platform::InputFrame> planned_;
    int framesSinceLaunch_ = 0;
};

} // namespace Game
