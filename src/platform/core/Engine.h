#pragma once
// The engine: time, input, physics, the scene and the services, and one simulated frame in a fixed order.

#include "platform/core/DelayedCalls.h"
#include "platform/core/Layers.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class InputSource;
class PhysicsWorld;
class Scene;

class Engine {
public:
    /// A fresh engine with an empty scene; every stream of random draws starts from the seed.
    explicit Engine(std::uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    /// The game's own draws: whatever decides how a run plays, and nothing else.
    Random& random() { return random_; }
    /// A second seeded stream for the sounds' small per-play variations (a take, a slight pitch), so that
    /// how a sound is played never shifts what the game draws next, and muting changes nothing else.
    Random& soundRandom() { return soundRandom_; }
    /// A seeded stream of its own for one consumer of chance that only changes what is seen (the
    /// camera's shake, particles, the scenery), made at its first use: the same seed and name give
    /// the same draws, and no draw from it shifts the game's own stream or another named one.
    Random& stream(std::string_view name);
    /// The seed every stream started from.
    std::uint64_t seed() const { return seed_; }
    DelayedCalls& delayedCalls() { return delayedCalls_; }
    Layers& layers() { return layers_; }
    Input& input() { return input_; }
    PhysicsWorld& physics() { return *physics_; }
    Scene& scene() { return *scene_; }
    Services& services() { return services_; }

    /// Where the next frames read input from (not owned; nullptr reads nothing pressed).
    void setInputSource(InputSource* source) { inputSource_ = source; }

    /// Whether the window has the player's attention (set by the main loop each frame).
    bool focused() const { return focused_; }
    void setFocused(bool focused) { focused_ = focused; }
    /// Asks the main loop to end after this frame (the game's own quit, confirmed by the player).
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Runs one frame of simulation for realDelta seconds of wall-clock time, in this order:
    ///  1. input: poll the source, derive this frame's presses and releases;
    ///  2. time: cap the real delta, scale it, and add it to the step accumulator;
    ///  3. zero or more fixed steps of 0.02 s game time: physics-step hooks, the physics step, then
    ///     the contact and trigger hooks gathered during it;
    ///  4. before-first-frame hooks of behaviours that became ready since the last frame;
    ///  5. every-frame hooks;
    ///  6. delayed calls that are due;
    ///  7. after-every-frame hooks;
    ///  8. destruction of everything marked during the frame, then any requested scene load.
    /// Drawing (with Time::interpolation) and frame pacing follow in the main loop.
    void runFrame(float realDelta);

private:
    void runFixedSteps();

    Time time_;
    std::uint64_t seed_ = 1;
    Random random_;
    Random soundRandom_;
    std::map<std::string, Random, std::less<>> streams_;
    DelayedCalls delayedCalls_;
    Layers layers_;
    Input input_;
    Services services_;
    InputSource* inputSource_ = nullptr;
    bool focused_ = true;
    bool quitRequested_ = false;
    double accumulator_ = 0.0;
    // The physics world outlives the scene, so bodies can still be removed while objects go.
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<Scene> scene_;
};

} // namespace platform
