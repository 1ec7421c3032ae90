#pragma once
// Small builders shared by the scene's parts: interface panels, labels and buttons.

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/render/SpriteId.h"

#include "platform/text/Words.h"
#include <cstdint>

#include <functional>
#include <string>

namespace platform {
class GameObject;
class Scene;
class TextLabel;
enum class TextAlignment : std::uint8_t;
} // namespace platform

namespace Game::SceneKit {

// The type scale and spacing unit in reference pixels (the shorter window side is 720 of them):
// title 9 %, heading 5 %, body 3.2 %, small 2.4 % of it, and spacing in multiples of 1 %.
inline constexpr float kTitle = 65.0f;
inline constexpr float kHeading = 36.0f;
inline constexpr float kBody = 23.0f;
inline constexpr float kSmall = 17.0f;
inline constexpr float kUnit = 7.2f;
/// A distance of n spacing units.
constexpr float units(float n) {
    return n * kUnit;
}
/// The height of one line of text of a font size.
constexpr float lineHeight(float fontSize) {
    return fontSize * 1.4f;
}
/// The safe area's inset from the window's edges: 4 % of the shorter side.
inline constexpr float kSafeInset = 4.0f * kUnit;
/// START, the primary action of the lobby and of the run summary: one button, which each of the two
/// screens keeps a place of this size for, clear of the ground strip (see RunScreens).
inline constexpr platform::Vec2 kStartSize{320.0f, 72.0f};
/// Secondary text: the near-white of the main text at 65 % opacity.
inline constexpr platform::Color kSecondary{1.0f, 1.0f, 1.0f, 0.65f};
/// The gold of money, combos and records.
inline constexpr platform::Color kGold{1.0f, 0.85f, 0.3f, 1.0f};

/// The run's bars (the player's health, a boss's): a dark well inside a faint light frame, which keeps
/// an empty bar visible against a dark sky.
inline constexpr platform::Color kBarWell{0.02f, 0.03f, 0.08f, 0.85f};
inline constexpr platform::Color kBarFrame{0.85f, 0.88f, 1.0f, 0.45f};
/// The plates the run's own displays sit on: the night of the bars' well, with a lighter top edge.
inline constexpr platform::Color kHudPlate{0.05f, 0.06f, 0.13f, 0.82f};
inline constexpr platform::Color kHudPlateEdge{0.45f, 0.5f, 0.72f, 0.9f};

/// Draw orders the parts share, back to front: the overlay that dims the world behind the run
/// summary, the run's HUD over it (so the score and the record stay bright at the death moment, and
/// nothing of the world crosses them), the cards over both (the run summary, the menu and statistics
/// screens) and the text on a card.
inline constexpr int kOverlayOrder = 30;
inline constexpr int kHudOrder = 40;
inline constexpr int kCardOrder = 60;
inline constexpr int kCardTextOrder = 62;

/// An interface element: a rectangle anchored in its parent (or the screen), optionally tinted.
platform::GameObject& panel(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                            platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                            const platform::Color* fill = nullptr, int sortOrder = 0);

/// A rounded plate (its corners two units at any size) of the fill colour with a 1 px top edge of the
/// edge colour, drawn at sortOrder.
platform::GameObject& plate(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                            platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                            platform::Color fill, platform::Color edge, int sortOrder);

/// The soft shadow of a plate of this size centred in parent: a little lower, and fading out over a
/// margin round it.
platform::GameObject& plateShadow(platform::Scene& scene, const std::string& name,
                                  platform::GameObject* parent, platform::Vec2 size, int sortOrder);

/// A dialog card: a dark plate with a soft shadow under it and a lighter top edge, drawn at sortOrder.
platform::GameObject& card(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                           platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size, int sortOrder);

/// A text label anchored in its parent.
platform::TextLabel& label(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                           platform::Vec2 anchor, platform::Vec2 offset, const platform::Words& text,
                           float fontSize, int sortOrder = 0);

/// A text label with a rectangle of the given width, one line of the font high.
platform::TextLabel& textLine(platform::Scene& scene, const std::string& name, platform::GameObject& parent,
                              platform::Vec2 anchor, platform::Vec2 offset, const platform::Words& text,
                              float fontSize, float width, int sortOrder = kCardTextOrder);

/// A button with a caption that calls onClick.
platform::GameObject& button(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                             platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                             const platform::Words& caption, platform::Color fill,
                             std::function<void()> onClick);

/// A pressable plate of a generated sprite (a rounded panel, a colour disc...) that calls onClick,
/// with the click sound; its image is drawn at sortOrder, its contents go above.
platform::GameObject& plateButton(platform::Scene& scene, const std::string& name,
                                  platform::GameObject* parent, platform::SpriteId sprite, int sortOrder,
                                  std::function<void()> onClick);

/// An image of a sprite in a rectangle of its parent.
platform::GameObject& image(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                            platform::SpriteId sprite, platform::Color color, int sortOrder);

/// A caption filling its parent, centred.
platform::TextLabel& caption(platform::Scene& scene, platform::GameObject& parent,
                             const platform::Words& text, float fontSize, int sortOrder);

/// A text label in its parent, placed later by a layout.
platform::TextLabel& text(platform::Scene& scene, const std::string& name, platform::GameObject& parent,
                          float fontSize, platform::TextAlignment alignment, int sortOrder);

/// Makes neighbouring labels grow alike under large text: labels of one font size and weight that
/// hold the same place in parents standing side by side (the captions of a row of buttons, the
/// names of a card's rows) share their texts as size samples, beside any samples they already have.
/// Run once the interface is built.
void shareTextSizes(platform::Scene& scene);

/// Moves an element: anchored (and pivoted) at a point of its parent, offset and sized.
void place(platform::GameObject& o, platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size);

} // namespace Game::SceneKit
