#pragma once
// A decorative constant spin, per frame: it keeps turning while the game is paused.

#include "platform/core/Behaviour.h"

class Rotate : public platform::Behaviour {
public:
    /// Degrees per frame, counter-clockwise.
    float speed = 0.5f;

protected:
    void onUpdate() override;
};
