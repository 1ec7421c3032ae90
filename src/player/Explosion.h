#pragma once
// A part of an explosion: entities caught in it are hit (scored, but never exploding again), enemy
// missiles caught in it are removed whole, and the explosion goes once its other parts are done.

#include "platform/core/Behaviour.h"

namespace Player {

class Explosion : public platform::Behaviour {
public:
    /// How bright the blast's flash is drawn (the player's flashing option: 1, a third or 0, when
    /// the sparks alone show the blast). Read as each explosion is made; shared by the class.
    static inline float flashScale = 1.0f;

protected:
    void onTriggerEnter(platform::Collider& other) override;
    void onUpdate() override;
};

} // namespace Player
