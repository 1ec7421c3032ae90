#pragma once
// Moves the world's lava once a frame, and only the lava in view: lava out of view shows nothing, and
// is shown afresh as it comes into view. The swell and drift that lava of one kind shares are worked
// out once a frame, not for every lava.

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

#include <vector>

class LavaFlow;

class LavaFlows : public platform::Behaviour {
public:
    /// Takes a dressed lava's flow into the world's (its settings are final by now) and shows it as it
    /// is at this moment.
    void Add(LavaFlow& flow);
    /// Lets go of a flow whose lava is going away.
    void Remove(const LavaFlow& flow);

protected:
    void onUpdate() override;
    void onDestroy() override;

private:
    void show(LavaFlow& flow, double time);
    double waveFor(float rate, double time);
    float driftFor(float speed, float tile, double time);

    struct Entry {
        LavaFlow* flow = nullptr;
        platform::Vec2 reach;
    };
    std::vector<Entry> flows_;
    /// The waves and drifts worked out for the game time sharedTime_, by their settings.
    double sharedTime_ = -1.0;
    struct Wave {
        float rate = 0.0f;
        double value = 0.0;
    };
    struct Drift {
        float speed = 0.0f;
        float tile = 0.0f;
        float value = 0.0f;
    };
    std::vector<Wave> waves_;
    std::vector<Drift> drifts_;
};
