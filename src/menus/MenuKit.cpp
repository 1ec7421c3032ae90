/*
 * Builds the parts that menu screens are made of by calling the SceneKit builders, then setting
 * what those calls leave open, such as caption size or text colour. A layout makes a screen first,
 * gets its card back and hangs headings, texts and buttons on that card. The veil is the card's
 * parent, so switching the veil off hides the whole screen. No state is kept here between calls:
 * the scene creates the objects and callers get references to them.
 */
#include "menus/MenuKit.h"

#include "menus/SceneKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiRect.h"

namespace Game::MenuKit {
namespace {

const platform::Color kVeil{0.02f, 0.02f, 0.07f, 0.6f};
const platform::Color kCard{0.09f, 0.11f, 0.18f, 0.97f};
const platform::Color kCardEdge{0.3f, 0.36f, 0.52f, 1.0f};

// The caption is taken from the button's first child without a check, so pass only buttons made by
// SceneKit::button and keep the label ahead of any other child.
platform::TextLabel& captionOf(platform::GameObject& button) {
    return *button.child(0).getComponent<platform::TextLabel>();
}

} // namespace

platform::GameObject& screen(platform::Scene& scene, const std::string& name, platform::Vec2 cardSize) {
    platform::GameObject& veil = scene.createObject(name);
    veil.addComponent<platform::UiRect>().setFillsParent(true);
    auto& dim = veil.addComponent<platform::Image>();
    dim.setColor(kVeil);
    dim.setSortOrder(kVeilOrder);
    // A soft shadow a little below the card, and a 1 px lighter top edge on it.
    SceneKit::plateShadow(scene, name + " Shadow", &veil, cardSize, kCardOrder - 1);
    // The card is drawn one order above its shadow, and both hang on the veil so that they show
    // and hide with it.
    return SceneKit::plate(scene, name + " Card", &veil, platform::anchors::kCenter, {}, cardSize, kCard,
                           kCardEdge, kCardOrder);
}

platform::GameObject& button(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                             platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                             const platform::Words& caption, platform::Color fill, float captionSize,
                             std::function<void()> onClick) {
    platform::GameObject& b =
        SceneKit::button(scene, name, parent, anchor, offset, size, caption, fill, std::move(onClick));
    captionOf(b).setFontSize(captionSize);
    return b;
}

platform::Image& option(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                        platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                        const platform::Words& caption, std::function<void()> onClick) {
    platform::GameObject& b = button(scene, name, parent, anchor, offset, size, caption, kOptionPlate,
                                     kSmallSize, std::move(onClick));
    captionOf(b).setColor(kOptionText);
    // The plate's image is handed back rather than the button, because the screen tints it when
    // the choice changes.
    return *b.getComponent<platform::Image>();
}

platform::TextLabel& heading(platform::Scene& scene, const std::string& name, platform::GameObject& card,
                             const platform::Words& words) {
    // Negative y goes down from the card's top, here by 21.6 pixels. kBelowHeading begins with the
    // same three units, so change both together or the content below no longer keeps its distance
    // from the heading.
    platform::TextLabel& label =
        text(scene, name, &card, platform::anchors::kTop, {0.0f, -units(3.0f)}, words, kHeadingSize);
    label.setBold(true);
    return label;
}

platform::GameObject& backButton(platform::Scene& scene, const std::string& name, platform::GameObject& card,
                                 std::function<void()> onClick) {
    return button(scene, name, &card, platform::anchors::kBottom, {0.0f, units(3.0f)}, kBackSize, "BACK",
                  kMenuButton, kBodySize, std::move(onClick));
}

platform::TextLabel& text(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                          platform::Vec2 anchor, platform::Vec2 offset, const platform::Words& words,
                          float size, platform::Color color) {
    platform::TextLabel& label =
        SceneKit::label(scene, name, parent, anchor, offset, words, size, kCardTextOrder);
    label.setColor(color);
    return label;
}

void say(platform::TextLabel* label, const platform::Words& words) {
    if (label != nullptr) {
        label->setText(words);
    }
}

} // namespace Game::MenuKit
