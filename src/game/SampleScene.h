#pragma once
// "SampleScene", the scene that holds the whole game, built from the world layout file.

#include "world/WorldLayout.h"
#include "world/WorldPieces.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {
class Engine;
class PreferencesStore;
} // namespace platform

namespace Game {

/// Names the collision layers and sets which of them collide.
void setUpLayers(platform::Engine& engine);

/// Checks the layout file and registers "SampleScene" with the engine's scene. Returns false (with
/// error naming the file, line and entry) when the layout is unusable.
bool registerSampleScene(platform::Engine& engine, platform::PreferencesStore& store,
                         const std::filesystem::path& layoutFile, std::string& error);

/// Every kind of piece the scene builder knows, with its keys.
std::vector<World::PieceSchema> layoutSchema();

/// What the world pieces of a layout may name (the enemy templates the scene has).
World::WorldPieceRules worldPieceRules();

/// The world layout file shipped with the game.
std::filesystem::path defaultLayoutFile();

} // namespace Game
