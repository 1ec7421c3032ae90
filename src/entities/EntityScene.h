#pragma once
// The entity side of the game scene: entity and effect templates, the spawner, the template lookup,
// the world pieces and the clean-up trigger.

#include <string>
#include <vector>

namespace platform {
class GameObject;
class Scene;
class TextLabel;
} // namespace platform

namespace Entities {

/// What the scene builder hands the entity side.
struct EntitySceneRefs {
    platform::GameObject* player = nullptr;
    platform::TextLabel* scoreLabel = nullptr;
    platform::TextLabel* comboLabel = nullptr;
    platform::TextLabel* highScoreLabel = nullptr;
    /// Shown when a run beats the high score.
    platform::GameObject* newScoreMarker = nullptr;
};

/// The template names of the entity kinds.
std::vector<std::string> entityTemplateNames();

/// Registers every entity kind's template and the hit, explosion and world-piece templates.
void registerEntityTemplates(platform::Scene& scene);

/// Registers the templates and builds the spawner, lookup, world pieces and clean-up trigger.
void addEntityScene(platform::Scene& scene, const EntitySceneRefs& refs);

} // namespace Entities
