#pragma once
// The bot: plays through the same input path a person uses (press, drag, release on the screen,
// clicks on the start button), so tests, demos and soak runs exercise the real game.

#include "platform/core/Random.h"
#include "platform/input/InputSource.h"

#include <cstdint>
#include <deque>

namespace platform {
class Engine;
class GameObject;
} // namespace platform

namespace Game {

class AutoPlayer : public platform::InputSource {
public:
    /// The bot draws its own random numbers (seeded apart from the game's), so a recorded bot
    /// session replays exactly without the bot.
    AutoPlayer(platform::Engine& engine, std::uint64_t seed) : engine_(engine), random_(seed) {}

    platform::InputFrame poll() override;

private:
    void planStart();
    /// Presses and releases the pointer on the middle of a button.
    void planClick(const platform::GameObject& button);
    void planLaunch();
    /// Taps the auto-bounce control when it is shown and ready and an enemy is within reach. True
    /// when it tapped or a bounce is running, so that no launch is planned now.
    bool planAutoBounce();

    platform::Engine& engine_;
    platform::Random random_;
    /// Input frames already decided (a gesture spans several frames).
    std::deque<platform::InputFrame> planned_;
    int framesSinceLaunch_ = 0;
};

} // namespace Game
