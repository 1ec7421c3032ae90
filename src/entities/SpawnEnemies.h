#pragma once
// Fills the world ahead of the player with entities, by travelled distance. The kinds, their
// templates and their bands come from the table of enemy kinds (EnemyKinds).

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"

#include <string>
#include <vector>

namespace Game {

class SpawnEnemies : public platform::Behaviour, public platform::UniqueInstance<SpawnEnemies> {
public:
    /// The object whose x the spawner follows (the player); the spawner stays put without one.
    platform::ObjectHandle follow;

    /// Every entity created since the last reset by the spawner or by splitting.
    std::vector<platform::ObjectHandle> entities;

    /// Clears and refills the world for a new run.
    void ResetGame();
    /// Travelled distance as an int.
    int GetDistTravelled() const;
    /// Raises (or sets) the travelled distance; the teleport uses it.
    void SetDistTravelled(int d);
    /// The spawner's current x distance.
    float GetCurrentDistance() const;
    /// Beyond x = 1550 entities are cubes and hits count double.
    bool CubeZone() const;
    /// The template drawn for a value r in [0, W] at the given travelled distance and x position.
    const std::string& ChooseTemplate(float r, float travelled, float atDistance) const;

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void Spawn(float offset);

    float distance = 0.0f;
    float distanceTravelled = 0.0f;
    float min = 0.0f;
    float max = 0.0f;
    float spawnDistance = 30.0f;
    float goldMultiplier = 1.0f;
    bool gravity = false;
};

} // namespace Game
