#pragma once
// The fixed palette of the menus: the six shape colours and the two button tints.

#include "save/Color.h"

#include <string_view>

namespace Player {

/// A named palette entry; the class-wide entries are the whole palette.
class Colors {
public:
    constexpr Colors(std::string_view name, Game::Color color) : name_(name), color_(color) {}

    constexpr std::string_view Name() const { return name_; }
    constexpr Game::Color Color() const { return color_; }

    /// The colour of a colour button by its lower-case name ("purple" is the pink entry); blue otherwise.
    static Game::Color GetColor(std::string_view n);

    static const Colors blue;
    static const Colors green;
    static const Colors yellow;
    static const Colors pink;
    static const Colors red;
    static const Colors orange;
    static const Colors selectedColor;
    static const Colors fadedColor;

private:
    std::string_view name_;
    Game::Color color_;
};

inline constexpr Colors Colors::blue{"Blue", {0.317f, 0.761f, 1.0f, 1.0f}};
inline constexpr Colors Colors::green{"Green", {0.353f, 1.0f, 0.353f, 1.0f}};
inline constexpr Colors Colors::yellow{"Yellow", {0.949f, 1.0f, 0.4392f, 1.0f}};
inline constexpr Colors Colors::pink{"Pink", {0.9765f, 0.572f, 1.0f, 1.0f}};
inline constexpr Colors Colors::red{"Red", {1.0f, 0.2588f, 0.26666f, 1.0f}};
inline constexpr Colors Colors::orange{"Orange", {1.0f, 0.5685f, 0.1451f, 1.0f}};
inline constexpr Colors Colors::selectedColor{"Selected", {0.95f, 0.95f, 0.95f, 1.0f}};
inline constexpr Colors Colors::fadedColor{"Faded", {0.3f, 0.3f, 0.3f, 1.0f}};

} // namespace Player
