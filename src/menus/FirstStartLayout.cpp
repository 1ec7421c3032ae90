// The first-start card's layout: two questions, each over a pair of options and two lines on what
// they mean, then why CONTINUE waits, and CONTINUE at the foot.

#include "menus/MenuKit.h"
#include "menus/MenuScreens.h"
#include "menus/MenuTints.h"
#include "menus/SettingsRows.h"
#include "menus/StartGame.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace Menus {
namespace {

namespace anchors = platform::anchors;
using namespace Game::MenuKit;
using platform::GameObject;
using platform::Vec2;

constexpr Vec2 kFirstStartCard{SettingsRows::kCardWidth, units(72.5f)};
constexpr Vec2 kOptionSize = SettingsRows::kOptionSize;
constexpr float kOptionLeft = -pairOffset(kOptionSize.x);
constexpr float kOptionRight = pairOffset(kOptionSize.x);
// Each question with its options under it and two lines on what they mean: the first under the
// heading, the second a pitch lower.
constexpr float kGraphicsQuestion = units(12.5f);
constexpr float kQuestionPitch = units(21.5f);
constexpr float kOptionsBelowQuestion = units(5.0f);
constexpr float kHelpBelowQuestion = units(14.0f);
constexpr float kControlsQuestion = kGraphicsQuestion + kQuestionPitch;
// Why CONTINUE waits, over it.
constexpr float kWaitTop = kControlsQuestion + kQuestionPitch;
constexpr Vec2 kContinueSize{units(36.0f), kButtonHeight};

} // namespace

platform::ObjectHandle buildFirstStart(platform::Scene& scene, GameObject& lobby) {
    GameObject& card = screen(scene, "First Start", kFirstStartCard);
    GameObject& root = *card.parent();
    auto& first = root.addComponent<StartGame>();
    first.defaultUI = lobby.handle();
    heading(scene, "First Start Heading", card, "WELCOME");
    text(scene, "Graphics Question", &card, anchors::kTop, {0.0f, -kGraphicsQuestion},
         "How should the game look?", kBodySize, kSecondaryText);
    constexpr float kGraphicsOptions = kGraphicsQuestion + kOptionsBelowQuestion;
    first.gBtn = &option(scene, "First Graphics", &card, anchors::kTop, {kOptionLeft, -kGraphicsOptions},
                         kOptionSize, "GRAPHICS", [&first] { first.SelectButton("grap"); });
    first.pBtn = &option(scene, "First Performance", &card, anchors::kTop, {kOptionRight, -kGraphicsOptions},
                         kOptionSize, "PERFORMANCE", [&first] { first.SelectButton("perf"); });
    text(scene, "Graphics Help", &card, anchors::kTop, {0.0f, -(kGraphicsQuestion + kHelpBelowQuestion)},
         "GRAPHICS: glow and colour effects, 60 frames a second\n"
         "PERFORMANCE: plainer effects, 120 frames a second",
         kSmallSize, kSecondaryText);
    text(scene, "Controls Question", &card, anchors::kTop, {0.0f, -kControlsQuestion},
         "Which way do you fling?", kBodySize, kSecondaryText);
    constexpr float kControlsOptions = kControlsQuestion + kOptionsBelowQuestion;
    first.pullBtn = &option(scene, "First Pull", &card, anchors::kTop, {kOptionLeft, -kControlsOptions},
                            kOptionSize, "PULL", [&first] { first.SelectControls("pull"); });
    first.pushBtn = &option(scene, "First Push", &card, anchors::kTop, {kOptionRight, -kControlsOptions},
                            kOptionSize, "PUSH", [&first] { first.SelectControls("push"); });
    text(scene, "Controls Help", &card, anchors::kTop, {0.0f, -(kControlsQuestion + kHelpBelowQuestion)},
         "PULL: drag back, like a slingshot\nPUSH: drag the way you want to fly", kSmallSize, kSecondaryText);
    first.waitNotice = &text(scene, "First Wait Notice", &card, anchors::kTop, {0.0f, -kWaitTop},
                             StartGame::kWaitWords, kSmallSize, kSecondaryText);
    first.startBtn = &option(scene, "First Continue", &card, anchors::kBottom, {0.0f, units(3.0f)},
                             kContinueSize, "CONTINUE", [&first] { first.GoToLobby(); });
    // Dim until a graphics mode is chosen, which is when continuing becomes possible.
    first.startBtn->setColor(kUnchosen);
    return root.handle();
}

} // namespace Menus
