#pragma once
// The score's side of the game scene: the pop-up templates of points and payouts, and the score with
// its counters on the run's interface.

#include "entities/EntityScene.h"

namespace platform {
class Scene;
}

/// Registers the templates of the points and money pop-ups.
void registerPopUps(platform::Scene& scene);

/// Builds the score over the counters the scene builder made.
void addScore(platform::Scene& scene, const Entities::EntitySceneRefs& refs);
