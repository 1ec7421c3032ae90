#pragma once
// A place in the world that holds a group of enemies, filled afresh at every new run: what was hit
// in one run is back for the next.

#include "platform/core/Behaviour.h"

#include <string>

class Arena : public platform::Behaviour {
public:
    /// Template of the group of enemies that fills the arena.
    std::string arenaEnemies;

    /// Removes what is left of the group and puts a new one in place.
    void StartArena();
};
