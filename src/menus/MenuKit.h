#pragma once
// Builders for the menu screens, on the type scale and spacing unit of the interface: sizes are in
// reference pixels, where the window's shorter side is 720.
//
//   title 65, heading 36, body 23, small 17 (9 %, 5 %, 3.2 %, 2.4 % of the shorter side);
//   one spacing unit is 7.2 (1 %); the safe area is inset by 28.8 (4 %); buttons are at least 56 high.
// The type scale, the unit, the inset and the card's draw orders are the scene's own (SceneKit).

#include "menus/SceneKit.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include "platform/text/Words.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
class Image;
class Scene;
class TextLabel;
} // namespace platform

namespace Game::MenuKit {

inline constexpr float kTitleSize = SceneKit::kTitle;
inline constexpr float kHeadingSize = SceneKit::kHeading;
inline constexpr float kBodySize = SceneKit::kBody;
inline constexpr float kSmallSize = SceneKit::kSmall;
using SceneKit::kSafeInset;
using SceneKit::kUnit;
using SceneKit::lineHeight;
using SceneKit::units;
inline constexpr float kButtonHeight = 56.0f;

/// Draw orders: menu screens lie over the run's HUD and the death overlay.
inline constexpr int kVeilOrder = 55;
using SceneKit::kCardOrder;
using SceneKit::kCardTextOrder;

/// Near-white text, and the same hue at 65 % for secondary text.
inline constexpr platform::Color kText{0.95f, 0.96f, 1.0f, 1.0f};
inline constexpr platform::Color kSecondaryText{0.95f, 0.96f, 1.0f, 0.65f};
/// The plate of an option button (tinted chosen or not) and the dark text on it.
inline constexpr platform::Color kOptionPlate{0.93f, 0.95f, 1.0f, 1.0f};
inline constexpr platform::Color kOptionText{0.08f, 0.1f, 0.16f, 1.0f};
/// The plain buttons of the menus, and the one that goes on (continue, resume).
inline constexpr platform::Color kMenuButton{0.2f, 0.26f, 0.4f, 1.0f};
inline constexpr platform::Color kGoButton{0.26f, 0.78f, 0.36f, 1.0f};

/// Where a card's content starts: under its heading, with three units either side of the heading.
inline constexpr float kBelowHeading = units(3.0f) + lineHeight(kHeadingSize) + units(3.0f);
/// The BACK that closes a card, and the wide buttons stacked on a card (links, pause choices).
inline constexpr platform::Vec2 kBackSize{units(30.5f), kButtonHeight};
inline constexpr platform::Vec2 kWideButton{units(41.5f), kButtonHeight};

/// How far either of two side-by-side buttons of this width sits from their middle: three units apart.
constexpr float pairOffset(float width) {
    return (width + units(3.0f)) * 0.5f;
}

/// A menu screen: a dim veil over the whole window and a centred card on it. Returns the card;
/// the screen (the veil's object, the card's parent) is card.parent().
platform::GameObject& screen(platform::Scene& scene, const std::string& name, platform::Vec2 cardSize);

/// A button with its caption at the given size.
platform::GameObject& button(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                             platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                             const platform::Words& caption, platform::Color fill, float captionSize,
                             std::function<void()> onClick);

/// An option button: a light plate with dark text, tinted chosen or unchosen by its screen.
platform::Image& option(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                        platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                        const platform::Words& caption, std::function<void()> onClick);

/// The bold heading at the top of a card.
platform::TextLabel& heading(platform::Scene& scene, const std::string& name, platform::GameObject& card,
                             const platform::Words& words);

/// The BACK button at the foot of a card.
platform::GameObject& backButton(platform::Scene& scene, const std::string& name, platform::GameObject& card,
                                 std::function<void()> onClick);

/// A text label in the card's text order and colour.
platform::TextLabel& text(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                          platform::Vec2 anchor, platform::Vec2 offset, const platform::Words& words,
                          float size, platform::Color color = kText);

/// Writes a label's text, where the screen has that label.
void say(platform::TextLabel* label, const platform::Words& words);

} // namespace Game::MenuKit
