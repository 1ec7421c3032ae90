#pragma once
// A decorative drift: the object moves between its start and start + (dx, dy), each axis on its own wave.

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

class Move : public platform::Behaviour {
public:
    // Amplitudes in world units; 0 holds that axis still.
    float dx = 0.0f;
    float dy = 0.0f;
    // Rates of the two waves.
    float speedX = 0.0f;
    float speedY = 0.0f;
    /// Phase offsets of the two waves, so neighbouring objects do not move in step.
    platform::Vec2 offset;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    platform::Vec2 startPos;
};
