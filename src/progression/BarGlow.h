#pragma once
// The glow that rides the tip of the experience bar while it fills: played, stopped and asked whether
// it is stopped, like a particle effect, but drawn on the interface above the run summary's panel.

#include "platform/core/Behaviour.h"

namespace platform {
class Image;
}

class BarGlow : public platform::Behaviour {
public:
    platform::Image* glow = nullptr;

    void Play();
    void Stop();
    bool IsStopped() const { return stopped_; }

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    bool stopped_ = true;
    float clock_ = 0.0f;
};
