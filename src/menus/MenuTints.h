#pragma once
// The two tints of the menus' option buttons: the chosen option shows as it is, the others dimmed.

#include "platform/core/Color.h"

namespace Menus {

inline constexpr platform::Color kChosen{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Color kUnchosen{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace Menus
