#pragma once
// The builders of the menu screens, each in the layout file beside its screen's behaviour
// (LobbyLayout.cpp beside Lobby.cpp, ...). Sizes come from the type scale and spacing unit of the
// interface kit (MenuKit, SceneKit): reference pixels, where the window's shorter side is 720.

#include "platform/core/Handle.h"
#include "platform/text/Words.h"

#include <filesystem>
#include <functional>
#include <string>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace Menus {

class RunScreens;

/// The lobby panel, the row of its entry buttons (shop, settings, ...) and the place START takes in it.
struct LobbyParts {
    platform::GameObject& panel;
    platform::GameObject& entries;
    platform::GameObject& startPlace;
};
/// The lobby panel: title, the player's figure, level and money, the hint, the place for START and an
/// empty entry row.
LobbyParts buildLobby(platform::Scene& scene);
/// Adds an entry button to the lobby's row; the row is laid out once every entry is in.
platform::GameObject& addLobbyEntry(platform::Scene& scene, platform::GameObject& entries,
                                    const std::string& name, const platform::Words& caption,
                                    std::function<void()> onClick);
/// Places the entry buttons side by side, as wide as the window allows (again whenever its shape
/// changes), wrapping onto further rows past five entries.
void layOutLobbyEntries(platform::GameObject& entries);
/// The first-start screen (shown on a new save); returns its screen object.
platform::ObjectHandle buildFirstStart(platform::Scene& scene, platform::GameObject& lobby);
/// The notice of a save that could not be read fully, over the first start (hidden while it is up);
/// closes itself at once when the save read cleanly. Returns its screen object.
platform::ObjectHandle buildSaveNotice(platform::Scene& scene, platform::ObjectHandle firstStart);
/// The settings screen with its accessibility and keys screens inside, closed; returns its screen object.
platform::ObjectHandle buildSettings(platform::Scene& scene);
/// The about screen with the links of this file, closed; returns its screen object.
platform::ObjectHandle buildAbout(platform::Scene& scene, const std::filesystem::path& linksFile);
/// The player's options, read from the store and applied at start.
void buildOptions(platform::Scene& scene);
/// The pause screen (with the keys of the menus) and the question asked before quitting.
void buildPause(platform::Scene& scene, RunScreens& screens, platform::ObjectHandle settings,
                platform::ObjectHandle firstStart);
/// The focus ring and the keys and d-pad of the menus, over every screen built before it.
void buildMenuFocus(platform::Scene& scene, RunScreens& screens);
/// The first run's hint beside the player.
void buildFirstRunHint(platform::Scene& scene);

} // namespace Menus
