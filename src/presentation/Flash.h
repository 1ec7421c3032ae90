#pragma once
// A decorative sprite whose opacity breathes between 0.15 and 0.45 with game time.

#include "platform/core/Behaviour.h"

namespace platform {
class SpriteRenderer;
}

class Flash : public platform::Behaviour {
public:
    /// The sprite renderer to fade (its colour is kept, only the alpha moves). The share of the
    /// breathing that shows is the player's flashing option (1, a third or 0), about the middle
    /// opacity 0.3, so that a calmer light is as bright on average.
    platform::SpriteRenderer* sr = nullptr;

protected:
    void onUpdate() override;
};
