#pragma once
// A decorative sprite whose opacity breathes between 0.15 and 0.45 with game time.

#include "platform/core/Behaviour.h"

namespace platform {
class SpriteRenderer;
}

class Flash : public platform::Behaviour {
public:
    /// The sprite renderer to fade (its colour is kept, only the alpha moves).
    platform::SpriteRenderer* sr = nullptr;

protected:
    void onUpdate() override;
};
