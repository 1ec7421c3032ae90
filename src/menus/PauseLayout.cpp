// The pause card's layout (three choices stacked under its heading) and the question asked before
// quitting (STAY and QUIT side by side).

#include "menus/MenuKit.h"
#include "menus/MenuScreens.h"
#include "menus/PauseMenu.h"
#include "menus/RunScreens.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace Menus {
namespace {

namespace anchors = platform::anchors;
using namespace Game::MenuKit;
using platform::GameObject;
using platform::Vec2;

constexpr Vec2 kPauseCard{units(58.5f), units(46.0f)};
// The step from one choice to the next is 56 for the button and 14.4 for the gap, 70.4 in all, so
// the third choice sits 140.8 below the first.
constexpr float kChoicePitch = kButtonHeight + units(2.0f);
constexpr Vec2 kQuitCard{units(66.5f), units(33.5f)};
constexpr Vec2 kAnswer{units(25.0f), kButtonHeight};

} // namespace

// The click handlers hold the PauseMenu by reference, so it must live as long as the buttons can
// be pressed. Call this before buildMenuFocus, which looks up Resume Button and Stay Button by
// name to start focus on them; renaming either here alone loses that start.
void buildPause(platform::Scene& scene, RunScreens& screens, platform::ObjectHandle settings,
                platform::ObjectHandle firstStart) {
    GameObject& card = screen(scene, "Pause", kPauseCard);
    GameObject& root = *card.parent();
    auto& pause = scene.createObject("Pause Menu").addComponent<PauseMenu>();
    pause.overlay = root.handle();
    pause.card = card.handle();
    pause.settings = settings;
    pause.firstStart = firstStart;
    pause.screens = &screens;
    heading(scene, "Pause Heading", card, "PAUSED");
    button(scene, "Resume Button", &card, anchors::kTop, {0.0f, -kBelowHeading}, kWideButton, "RESUME",
           kGoButton, kBodySize, [&pause] { pause.Resume(); });
    button(scene, "Pause Settings Button", &card, anchors::kTop, {0.0f, -kBelowHeading - kChoicePitch},
           kWideButton, "SETTINGS", kMenuButton, kBodySize, [&pause] { pause.OpenSettings(); });
    button(scene, "Quit To Lobby Button", &card, anchors::kTop, {0.0f, -kBelowHeading - 2.0f * kChoicePitch},
           kWideButton, "QUIT TO LOBBY", kMenuButton, kBodySize, [&pause] { pause.QuitToLobby(); });
    // Hidden until PauseMenu::Pause shows it through the overlay handle.
    root.setActive(false);

    // The question is a screen of its own rather than a child of the pause screen, so it can show
    // while that one is hidden.
    GameObject& question = screen(scene, "Quit Dialog", kQuitCard);
    GameObject& dialog = *question.parent();
    pause.quitDialog = dialog.handle();
    text(scene, "Quit Question", &question, anchors::kTop, {0.0f, -units(4.0f)}, "Quit Skyfling?",
         kHeadingSize)
        .setBold(true);
    // With answers 180 wide, pairOffset gives (180 + 21.6) / 2 = 100.8, so STAY is set 100.8 left
    // of the middle and QUIT 100.8 right, leaving 21.6 between them.
    button(scene, "Stay Button", &question, anchors::kBottom, {-pairOffset(kAnswer.x), units(4.0f)}, kAnswer,
           "STAY", kGoButton, kBodySize,
           [&scene, handle = dialog.handle()] { scene.setActive(handle, false); });
    button(scene, "Quit Button", &question, anchors::kBottom, {pairOffset(kAnswer.x), units(4.0f)}, kAnswer,
           "QUIT", kMenuButton, kBodySize, [&pause] { pause.Quit(); });
    dialog.setActive(false);
    // Above everything else in the lobby, the first start included.
    screens.menuScreens.push_back(dialog.handle());
}

} // namespace Menus
