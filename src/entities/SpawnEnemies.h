#pragma once
// Fills the world ahead of the player with entities, by travelled distance.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"

#include <vector>

namespace Game {

class SpawnEnemies : public platform::Behaviour, public platform::UniqueInstance<SpawnEnemies> {
public:
    /// Every entity created since the last reset by the spawner or by splitting.
    std::vector<platform::ObjectHandle> entities;

    /// Clears and refills the world for a new run.
    void ResetGame();
    /// Travelled distance as an int.
    int GetDistTravelled() const;
    /// The spawner's current x distance.
    float GetCurrentDistance() const;
    /// Beyond x = 1550 entities are cubes and hits count double.
    bool CubeZone() const;
};

} // namespace Game
