#pragma once
// Keeps its object alive across scene loads, and offers the button action that loads the game scene.

#include "platform/core/Behaviour.h"

namespace Game {

class DontDestroy : public platform::Behaviour {
public:
    /// Loads "SampleScene", which holds the whole game.
    void LoadGame();

protected:
    void onStart() override;
};

} // namespace Game
