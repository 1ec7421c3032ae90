// The focus ring that the menus' keys and d-pad move, and the first run's hint beside the player.

#include "menus/FirstRunHint.h"
#include "menus/MenuFocus.h"
#include "menus/MenuKit.h"
#include "menus/MenuScreens.h"
#include "menus/SceneKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace Menus {
namespace {

const platform::Color kFocusRingColor{1.0f, 0.8f, 0.22f, 1.0f};
// Above every screen, the advert card and the purchase burst included.
constexpr int kFocusRingOrder = 99;
// The hint is written in the world beside the player, its letters a little over half a world unit.
constexpr float kHintSize = 0.55f;

} // namespace

void buildMenuFocus(platform::Scene& scene, RunScreens& screens) {
    platform::GameObject& holder = scene.createObject("Menu Focus");
    auto& focus = holder.addComponent<MenuFocus>();
    focus.screens = &screens;
    // Where a screen's focus starts: the button that goes on, or the safe answer to a question.
    for (const char* name : {"Start Button", "Resume Button", "Stay Button", "Cancel"}) {
        if (const platform::GameObject* button = scene.find(name)) {
            focus.preferred.push_back(button->handle());
        }
    }
    // A warm gold that stands out on the dark cards, the light option plates and the sky alike; the
    // focus places and sizes it round the button it is on.
    platform::GameObject& ring = scene.createObject("Focus Ring");
    ring.addComponent<platform::UiRect>(platform::anchors::kBottomLeft, platform::Vec2{}, platform::Vec2{});
    auto& image = ring.addComponent<platform::Image>(platform::SpriteId::FocusRing);
    image.setColor(kFocusRingColor);
    image.setSortOrder(kFocusRingOrder);
    ring.setActive(false);
    focus.ring = &image;
}

void buildFirstRunHint(platform::Scene& scene) {
    platform::GameObject& hint = scene.createObject("First Run Hint");
    auto& label = hint.addComponent<platform::TextLabel>(FirstRunHint::kTouchWords, kHintSize);
    label.setWorldSpace(true);
    label.setBold(true);
    label.setColor(Game::MenuKit::kText);
    label.setSortOrder(Game::SceneKit::kHudOrder);
    label.setEnabled(false);
    hint.addComponent<FirstRunHint>().label = &label;
}

} // namespace Menus
