#pragma once
// The rows of the settings cards (settings, accessibility, keys): a caption on the left, the controls
// from a column on the right, one row under another from below the card's heading.

#include "menus/MenuKit.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

#include "platform/text/Words.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
class Scene;
class TextLabel;
} // namespace platform

namespace Menus::SettingsRows {

using Game::MenuKit::kButtonHeight;
using Game::MenuKit::units;

inline constexpr float kCardWidth = units(89.0f);
inline constexpr float kRowPitch = kButtonHeight + units(1.5f);
inline constexpr float kControlsLeft = units(30.5f);
inline constexpr platform::Vec2 kOptionSize{units(26.5f), kButtonHeight};
inline constexpr platform::Vec2 kArrowSize{kButtonHeight, kButtonHeight};
/// Where the second of two options in a row starts.
inline constexpr float kSecondOption = kControlsLeft + kOptionSize.x + units(2.0f);

/// The top of a row, down from the card's top.
constexpr float rowTop(int row) {
    return Game::MenuKit::kBelowHeading + static_cast<float>(row) * kRowPitch;
}
/// A card of this many rows with BACK four units under the last.
constexpr float cardHeight(int rows) {
    return rowTop(rows - 1) + kButtonHeight + units(4.0f) + kButtonHeight + units(3.0f);
}

/// A row of the card with its caption; the controls go into the row at kControlsLeft and on.
platform::GameObject& row(platform::Scene& scene, platform::GameObject& card, const std::string& name,
                          int row, const platform::Words& caption);

/// A slider of bars, each with a lit mark as its only child; the screen lights them.
platform::ObjectHandle slider(platform::Scene& scene, platform::GameObject& line, const std::string& name,
                              int bars, float left);
/// The width of a slider of this many bars.
float sliderWidth(int bars);

/// "-" and "+" arrows round a control of this width that starts two units after the "-".
void arrows(platform::Scene& scene, platform::GameObject& line, const std::string& name, float left,
            float width, const std::function<void(int)>& change);

/// A figure centred in a box of a row: a volume between its arrows, a slider's value after them.
platform::TextLabel& figure(platform::Scene& scene, platform::GameObject& line, const std::string& name,
                            float left, float width);

} // namespace Menus::SettingsRows
