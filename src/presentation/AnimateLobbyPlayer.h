#pragma once
// The player's figure on the lobby screen, idling as a ball at rest would: it breathes (a little
// wider and shorter, then a little narrower and taller) and bobs a few reference pixels up and down,
// once every `period` seconds of real time, so it keeps its shape, face and light from above and
// never looks squashed flat. It keeps idling while the game is paused.

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

class AnimateLobbyPlayer : public platform::Behaviour {
public:
    /// Seconds of one breath.
    float period = 2.4f;
    /// How far the figure widens (and shortens) at the breath's fullest, as a share of its size.
    float breath = 0.04f;
    /// How far it rises and sinks, in its parent's units (reference pixels on the interface).
    float bob = 5.0f;

protected:
    void onStart() override;
    void onUpdate() override;

private:
    platform::Vec2 defaultScale;
    platform::Vec2 restPosition;
    float time = 0.0f;
};
