#pragma once
// The pieces the game scene is built from; SampleScene.cpp puts them together.

#include "platform/core/Color.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"
#include "world/WorldLayout.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
class Scene;
class TextLabel;
} // namespace platform

namespace Menus {
class RunScreens;
struct LobbyParts;
} // namespace Menus

class LavaFlows;

namespace Game {

/// The colour of every lava block.
inline constexpr platform::Color kLavaColor{1.0f, 0.32f, 0.12f, 1.0f};

class GameController;

/// Dresses a lava block of this size (on a lava object that already has its collider and block
/// sprite): drifting swirls over it and heat rising from its top, or for the lava wall swirls rising up
/// it and heat running ahead of its right face; the world's flows move it from then on.
void dressLava(LavaFlows& flows, platform::GameObject& lava, platform::Vec2 size, bool wall);

/// The advert integration, with the shipped advert settings.
void addAdverts(platform::Scene& scene);
/// The HUD labels the score display drives, and the run's layer they sit on.
struct HudLabels {
    platform::TextLabel* score = nullptr;
    platform::TextLabel* combo = nullptr;
    platform::TextLabel* highScore = nullptr;
    platform::GameObject* newScoreMarker = nullptr;
    /// Everything a run puts on screen, shown and hidden as one (menus/RunScreens).
    platform::GameObject* runLayer = nullptr;
    /// In the run's layer: what stands only while the run is played (a boss's bar and lines go here).
    platform::GameObject* playLayer = nullptr;
    /// In the run's layer: the record and its "NEW BEST!", which belong to the death moment.
    platform::GameObject* record = nullptr;
};

/// Ground, lava and the lava wall, as the layout places them; returns what moves all the world's lava.
LavaFlows& buildWorld(platform::Scene& scene, const World::WorldLayout& layout, GameController& game,
                      platform::GameObject& cameraRig);
/// Keys, key holes, gates, portals and their holder, collectibles, blocks, arenas and obstacle
/// courses, as the layout places them; wires the controller's key holes and arenas.
void buildWorldPieces(platform::Scene& scene, const World::WorldLayout& layout, GameController& game,
                      LavaFlows& lava);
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
/// The boss templates, the speech bubble, the controller and one arena per bossArena entry; the
/// bubble and every boss's health bar go on the given layer of the interface.
void buildBosses(platform::Scene& scene, const World::WorldLayout& layout, platform::GameObject& layer);
/// The run's HUD: score, best and combo, the health bar with its hint, the record labels of a death.
HudLabels buildHud(platform::Scene& scene, GameController& game);
/// The death moment and the edge arrow pointing at a boss arena or portal out of view.
void buildFeedback(platform::Scene& scene);
/// Health bar, overlay, score HUD, lobby and run summary; wires the controller's references.
HudLabels buildInterface(platform::Scene& scene, GameController& game);
/// The run summary's card and the place START takes at its foot.
struct RunSummaryParts {
    platform::GameObject& card;
    platform::GameObject& startPlace;
};
/// The run summary card with its level bar, counters and effects; inactive until a run ends.
RunSummaryParts buildRunSummary(platform::Scene& scene, GameController& game);
/// Marks every boss arena of the layout on the run summary's distance track.
void markBossArenas(platform::Scene& scene, const World::WorldLayout& layout);
/// The kill-event panel in the lobby, the lobby's STATS entry and the statistics screen (inactive,
/// returned).
platform::ObjectHandle buildProgressionMenus(platform::Scene& scene, const Menus::LobbyParts& lobby);

} // namespace Game
