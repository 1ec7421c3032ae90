#pragma once
// What the look of a run answers to: how much of each effect the player's comfort options let play,
// and the camera's shake now running. One object of the scene holds it, so a scene built afresh (a
// reload, a test's next scene) starts with the design's strengths and no shake, and nothing of it
// lives on in the classes that read it.
//
// None of it is play: whatever an effect leaves to chance comes from a stream of the engine's own
// (`Engine::stream`), never from the game's draws, so an option changes only what is seen.

#include "platform/core/Behaviour.h"
#include "platform/core/UniqueInstance.h"

namespace Run {

/// The shares of the designed strength that play (1, a third or 0) and the enemies' palette.
struct Comfort {
    /// Of every requested camera shake.
    float shake = 1.0f;
    /// Of the flashes: a boss struck, the breathing lights, an explosion's flash, the colour fringe.
    float flashing = 1.0f;
    /// Entities wear the colour-safe palette.
    bool colourSafe = false;
};

class EffectsContext : public platform::Behaviour, public platform::UniqueInstance<EffectsContext> {
public:
    Comfort comfort;
    /// Seconds of shaking left.
    float shakeDuration = 0.0f;
    /// The shake's radius in world units, easing towards 0 while it runs.
    float shakeAmount = 0.7f;

    /// Replaces whatever shake is running with a new one, its strength scaled by the comfort's share;
    /// with shaking off the request is ignored.
    void ShakeOnce(float lenght, float strength);
    /// Sets the share of every shake; turned off, a shake already running stops too.
    void SetShakeShare(float share);

    /// Asks the scene's context for a shake; a scene without one has nothing to shake.
    static void ShakeIfPresent(float lenght, float strength) {
        if (Instance != nullptr) {
            Instance->ShakeOnce(lenght, strength);
        }
    }
    /// The comfort in force: the scene's, or the design's in a scene without a context.
    static Comfort Current() { return Instance != nullptr ? Instance->comfort : Comfort{}; }

protected:
    void onCreate() override { registerInstance(this); }
    void onDestroy() override { clearInstance(this); }
};

} // namespace Run
