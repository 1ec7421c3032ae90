#pragma once
// The bot: plays through the same input path a person uses (press, drag, release on the screen,
// clicks on the start button), so tests, demos and soak runs exercise the real game.

#include "platform/core/Random.h"
#include "platform/core/Vec2.h"
#include "platform/input/InputSource.h"

#include <cstdint>
#include <deque>
#include <optional>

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
    /// Follows how far the player got: a run that gets no further for a while needs another plan.
    void watchProgress();
    /// The offset to the nearest open portal within reach (ahead only, or either way), if any.
    std::optional<platform::Vec2> nearestPortal(platform::Vec2 from, float reach, bool aheadOnly) const;
    /// The launch velocity (at most speed on each axis) of a hop in an obstacle course: into the
    /// portal out once it is near, else onto the furthest ground within reach that has no spike.
    platform::Vec2 courseHop(platform::Vec2 from, float speed, float gravity) const;
    /// Taps the auto-bounce control when it is shown and ready and an enemy is within reach. True
    /// when it tapped or a bounce is running, so that no launch is planned now.
    bool planAutoBounce();

    platform::Engine& engine_;
    platform::Random random_;
    /// Input frames already decided (a gesture spans several frames).
    std::deque<platform::InputFrame> planned_;
    int framesSinceLaunch_ = 0;
    /// The furthest x reached since the run began or the player was last sent somewhere else, and
    /// how long (game time) the player has not got beyond it.
    bool tracking_ = false;
    float furthest_ = 0.0f;
    float stalledFor_ = 0.0f;
    platform::Vec2 lastPosition_;
    /// Height of the last ground the player stood on.
    float lastGroundY_ = 0.0f;
};

} // namespace Game
