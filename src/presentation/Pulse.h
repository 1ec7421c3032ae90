#pragma once
// A decorative throb: the scale swings up from its own size and is smoothed into a quick beat.

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

class Pulse : public platform::Behaviour {
public:
    /// Smoothing time of the scale, seconds.
    float spasm = 0.07f;
    /// Swing of the scale factor above baseStart.
    float difference = 1.05f;
    /// Rate of the swing.
    float speed = 25.0f;
    /// Lowest scale factor.
    float baseStart = 1.0f;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    platform::Vec2 defaultScale;
    platform::Vec2 velP;
};
