#pragma once
// A part of an explosion: entities caught in it are hit (scored, but never exploding again), enemy
// missiles caught in it are removed whole, and the explosion goes once its other parts are done.

#include "platform/core/Behaviour.h"

namespace Player {

class Explosion : public platform::Behaviour {
protected:
    void onTriggerEnter(platform::Collider& other) override;
    void onUpdate() override;
};

} // namespace Player
