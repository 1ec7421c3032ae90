#pragma once
// Keeps its object alive across scene loads.

#include "platform/core/Behaviour.h"

namespace Game {

class DontDestroy : public platform::Behaviour {
protected:
    void onStart() override;
};

} // namespace Game
