#pragma once
// The pieces the game scene is built from; SampleScene.cpp puts them together.

#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "world/WorldLayout.h"

#include <string>

namespace platform {
class GameObject;
class Scene;
class TextLabel;
} // namespace platform

namespace Game {

/// The colour of every lava block.
inline constexpr platform::Color kLavaColor{1.0f, 0.32f, 0.12f, 1.0f};

class GameController;

/// The HUD labels the score display drives.
struct HudLabels {
    platform::TextLabel* score = nullptr;
    platform::TextLabel* combo = nullptr;
    platform::TextLabel* highScore = nullptr;
    platform::GameObject* newScoreMarker = nullptr;
};

/// Ground, lava and the lava wall, as the layout places them.
void buildWorld(platform::Scene& scene, const World::WorldLayout& layout, GameController& game,
                platform::GameObject& cameraRig);
/// Keys, key holes, gates, portals and their holder, collectibles, blocks, arenas and obstacle
/// courses, as the layout places them; wires the controller's key holes and arenas.
void buildWorldPieces(platform::Scene& scene, const World::WorldLayout& layout, GameController& game);
/// The player with its sprite, face and trajectory preview.
platform::GameObject& buildPlayer(platform::Scene& scene);
/// The camera rig with the main camera, resting at the layout's lobby position.
platform::GameObject& buildCamera(platform::Scene& scene, const World::WorldLayout& layout,
                                  platform::GameObject& player);
/// The dust, launch and death effect templates.
void registerPlayerEffects(platform::Scene& scene);
/// The missile templates, the blast a missile ends in, and the collision rules of the player's rockets.
void addMissiles(platform::Scene& scene);
/// Whether every boss arena of the layout names a boss once and leaves it room; else error names the line.
bool checkBossArenas(const World::WorldLayout& layout, const std::string& sourceName, std::string& error);
/// The boss templates, the speech bubble, the controller and one arena per bossArena entry.
void buildBosses(platform::Scene& scene, const World::WorldLayout& layout);
/// Health bar, overlay, score HUD, lobby and run summary; wires the controller's references.
HudLabels buildInterface(platform::Scene& scene, GameController& game);
/// The run summary card with its level bar, counters and effects; inactive until a run ends.
platform::GameObject& buildRunSummary(platform::Scene& scene, GameController& game);
/// The statistics screen (inactive) and the lobby's STATS button that opens it.
struct ProgressionMenus {
    platform::ObjectHandle statistics;
    platform::ObjectHandle statsButton;
};
/// The kill-event panel in the lobby, the STATS button shown with the lobby, and the statistics screen.
ProgressionMenus buildProgressionMenus(platform::Scene& scene, platform::GameObject& lobby);

} // namespace Game
