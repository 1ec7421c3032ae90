/*
 * Builds the parts of a settings row: the captioned line, a strip of slider bars, a pair of "-"
 * and "+" buttons, and a centred value label. row makes the line, and the other builders hang
 * their parts on it at a given distance from its left. The slider's width and its bars' places
 * come from the same bar size and gap, so they agree. Nothing is kept here; callers hold on to the
 * returned handle or label to update it later.
 */
#include "menus/SettingsRows.h"

#include "menus/SceneKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace Menus::SettingsRows {
namespace {

namespace anchors = platform::anchors;
using namespace Game::MenuKit;
using platform::GameObject;
using platform::Vec2;

const platform::Color kBarOff{0.22f, 0.26f, 0.36f, 1.0f};
const platform::Color kBarLit{0.317f, 0.761f, 1.0f, 1.0f};
// Narrow bars, so that the slider leaves the rest of its row to the value it reads out.
constexpr Vec2 kBar{units(2.0f), units(3.5f)};
constexpr float kBarGap = units(1.0f);
constexpr float kLabelLeft = units(4.0f);

} // namespace

GameObject& row(platform::Scene& scene, GameObject& card, const std::string& name, int row,
                const platform::Words& caption) {
    // rowTop measures down from the card's top edge, so it is negated for the offset.
    GameObject& line = Game::SceneKit::panel(scene, name + " Row", &card, anchors::kTopLeft,
                                             {0.0f, -rowTop(row)}, {kCardWidth, kButtonHeight});
    platform::TextLabel& label =
        text(scene, name + " Label", &line, anchors::kLeft, {kLabelLeft, 0.0f}, caption, kBodySize);
    // The caption's box ends short of the controls, so large text never runs under them.
    label.gameObject().getComponent<platform::UiRect>()->setSize(
        {kControlsLeft - kLabelLeft - units(2.0f), kButtonHeight});
    return line;
}

float sliderWidth(int bars) {
    // Each bar brings a gap except the last, so one is taken off: five bars span 5 * (2 + 1) - 1 =
    // 14 units.
    return static_cast<float>(bars) * (kBar.x + kBarGap) - kBarGap;
}

platform::ObjectHandle slider(platform::Scene& scene, GameObject& line, const std::string& name, int bars,
                              float left) {
    GameObject& strip =
        Game::SceneKit::panel(scene, name, &line, anchors::kLeft, {left, 0.0f}, {sliderWidth(bars), kBar.y});
    for (int i = 0; i < bars; ++i) {
        // Settings::LightSlider finds bars by their order under the strip and the lit mark as a
        // bar's first child, so nothing else should be added ahead of them.
        GameObject& bar = Game::SceneKit::panel(
            scene, name + " Bar " + std::to_string(i), &strip, anchors::kLeft,
            {static_cast<float>(i) * (kBar.x + kBarGap), 0.0f}, kBar, &kBarOff, kCardTextOrder);
        GameObject& lit = Game::SceneKit::panel(scene, name + " Lit " + std::to_string(i), &bar,
                                                anchors::kCenter, {}, kBar, &kBarLit, kCardTextOrder + 1);
        lit.setActive(false);
    }
    return strip.handle();
}

void arrows(platform::Scene& scene, GameObject& line, const std::string& name, float left, float width,
            const std::function<void(int)>& change) {
    // The callbacks hold their own copy of change, since the parameter is a reference that may be
    // gone by the time a button is pressed.
    button(scene, name + " Down", &line, anchors::kLeft, {left, 0.0f}, kArrowSize,
           platform::Words::verbatim("-"), kMenuButton, kHeadingSize, [change] { change(-1); });
    // width is the room between the arrows, with two units clear on either side of it.
    button(scene, name + " Up", &line, anchors::kLeft,
           {left + kArrowSize.x + units(2.0f) + width + units(2.0f), 0.0f}, kArrowSize,
           platform::Words::verbatim("+"), kMenuButton, kHeadingSize, [change] { change(1); });
}

platform::TextLabel& figure(platform::Scene& scene, GameObject& line, const std::string& name, float left,
                            float width) {
    platform::TextLabel& label = text(scene, name, &line, anchors::kLeft, {left, 0.0f},
                                      platform::Words("{0}%", {platform::Words::number(100)}), kBodySize);
    label.gameObject().getComponent<platform::UiRect>()->setSize({width, kButtonHeight});
    label.setAlignment(platform::TextAlignment::Center);
    return label;
}

} // namespace Menus::SettingsRows
