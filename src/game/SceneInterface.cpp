// The interface of the game scene: the HUD (SceneHud.cpp), overlay, lobby, run summary and menus.

#include "game/GameController.h"
#include "game/LobbyLook.h"
#include "game/LobbyTabs.h"
#include "game/SampleScene.h"
#include "game/SceneParts.h"
#include "menus/MenuScreens.h"
#include "menus/RunScreens.h"
#include "menus/SceneKit.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace Game {
namespace {

namespace anchors = platform::anchors;
using platform::GameObject;
using platform::Vec2;
using SceneKit::kHudOrder;
using SceneKit::kOverlayOrder;
using SceneKit::kSafeInset;

const platform::Color kOverlay{0.02f, 0.02f, 0.07f, 0.72f};
const platform::Color kStartColor{0.26f, 0.78f, 0.36f, 1.0f};

constexpr int kPanelOrder = 60;

// Under the run's HUD: the world dims behind the run summary, the run's score and record do not.
void buildOverlay(platform::Scene& scene, GameController& game) {
    GameObject& overlay = scene.createObject("Overlay");
    overlay.addComponent<platform::UiRect>().setFillsParent(true);
    auto& image = overlay.addComponent<platform::Image>();
    image.setColor(kOverlay);
    image.setSortOrder(kOverlayOrder);
    // Clear until the first death dims the world behind the run summary.
    image.setFadeAlpha(0.0f);
    game.overlay = &image;
}

} // namespace

HudLabels buildInterface(platform::Scene& scene, GameController& game) {
    const HudLabels labels = buildHud(scene, game);
    buildFeedback(scene);
    buildOverlay(scene, game);

    const Menus::LobbyParts lobby = Menus::buildLobby(scene);
    Menus::buildOptions(scene);
    const RunSummaryParts summary = buildRunSummary(scene, game);

    // The start button hides itself when pressed; the controller shows it again at death. It fills
    // the place the lobby or the summary keeps for it, whichever is up (RunScreens moves it).
    GameObject& startButton = SceneKit::button(scene, "Start Button", &lobby.startPlace, anchors::kCenter, {},
                                               SceneKit::kStartSize, "START", kStartColor, [&scene, &game] {
                                                   game.StartGame();
                                                   scene.setActive(game.startButton, false);
                                               });
    startButton.getComponent<platform::UiRect>()->setFillsParent(true);
    game.startButton = startButton.handle();

    auto& screens = scene.createObject("Screens").addComponent<Menus::RunScreens>();
    screens.lobbyPanel = lobby.panel.handle();
    screens.summaryPanel = summary.card.handle();
    screens.lobbyStart = lobby.startPlace.handle();
    screens.summaryStart = summary.startPlace.handle();
    screens.runLayer = labels.runLayer->handle();
    screens.playLayer = labels.playLayer->handle();
    screens.record = labels.record->handle();
    screens.gameObject().addComponent<LobbyLook>();
    // The lobby's entries in the order they sit in its row; each screen registers in the order the
    // screens stack; the first start comes above everything else but the notice of a save that
    // could not be read.
    buildLobbyTabs(scene, screens, lobby);
    screens.menuScreens.push_back(buildProgressionMenus(scene, lobby));
    const platform::ObjectHandle settings = Menus::buildSettings(scene);
    Menus::addLobbyEntry(scene, lobby.entries, "Settings Button", "SETTINGS",
                         [&scene, settings] { scene.setActive(settings, true); });
    screens.menuScreens.push_back(settings);
    const platform::ObjectHandle about =
        Menus::buildAbout(scene, defaultLayoutFile().parent_path() / "links.txt");
    Menus::addLobbyEntry(scene, lobby.entries, "About Button", "ABOUT",
                         [&scene, about] { scene.setActive(about, true); });
    screens.menuScreens.push_back(about);
    Menus::layOutLobbyEntries(lobby.entries);
    const platform::ObjectHandle firstStart = Menus::buildFirstStart(scene, lobby.panel);
    screens.menuScreens.push_back(firstStart);
    screens.menuScreens.push_back(Menus::buildSaveNotice(scene, firstStart));
    Menus::buildPause(scene, screens, settings, firstStart);
    Menus::buildMenuFocus(scene, screens);
    Menus::buildFirstRunHint(scene);
    SceneKit::shareTextSizes(scene);
    return labels;
}

} // namespace Game
