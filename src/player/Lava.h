#pragma once
// Lava: kills the player on contact and burns enemies pushed into it (no score).

#include "platform/core/Behaviour.h"

class Lava : public platform::Behaviour {
protected:
    void onCollisionEnter(const platform::Collision& collision) override { burn(collision); }
    void onCollisionStay(const platform::Collision& collision) override { burn(collision); }

private:
    void burn(const platform::Collision& collision);
};
