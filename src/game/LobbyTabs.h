#pragma once
// The screens reached from the lobby (the shop and customisation) and the lobby's buttons to them.
// Both are laid out again whenever the window changes shape; see docs/architecture.md.

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"
#include "platform/text/Words.h"

#include <string>

namespace platform {
class GameObject;
class Scene;
} // namespace platform

namespace Menus {
class RunScreens;
struct LobbyParts;
} // namespace Menus

namespace Game {

/// Where a screen's elements go: the safe area inset from the window's edges, and the spacing unit.
struct ScreenFrame {
    platform::Vec2 safe;
    float unit = 0.0f;
    bool portrait = false;
};

/// Draw orders of a tab: the veil over the world, plates (buttons, panels), and what sits on them.
inline constexpr int kTabVeilOrder = 80;
inline constexpr int kTabPlateOrder = 82;
inline constexpr int kTabContentOrder = 84;
inline constexpr platform::Color kTabWhite{1.0f, 1.0f, 1.0f, 1.0f};
/// Secondary text: the same near-white at about two thirds opacity.
inline constexpr platform::Color kTabSecondaryText{0.94f, 0.95f, 1.0f, 0.66f};
/// Faces are drawn in dark ink so that they show on every colour.
inline constexpr platform::Color kFaceInk{0.08f, 0.08f, 0.12f, 0.9f};

/// The frame of a screen of this size in reference pixels.
ScreenFrame screenFrame(platform::Vec2 reference);

/// What every lobby tab has: a veil over the world, the safe area, a back button and a title.
struct TabFrame {
    platform::GameObject* root = nullptr;
    platform::GameObject* safe = nullptr;
    platform::GameObject* back = nullptr;
    platform::GameObject* title = nullptr;
};

/// Height of a tab's header row (back button and title), reference pixels.
inline constexpr float kTabHeaderHeight = 56.0f;
/// Width of the back button and of the title's box.
inline constexpr float kBackWidth = 150.0f;
inline constexpr float kTitleWidth = 250.0f;

/// Builds a tab's frame, hidden and registered with the screens; back closes it.
TabFrame buildTabFrame(platform::Scene& scene, Menus::RunScreens& screens, const std::string& name,
                       const platform::Words& title);
/// Places the frame for the screen: the safe area, the back button at its top left, the title beside.
void layOutTabFrame(const TabFrame& tab, const ScreenFrame& frame);

/// The shop screen, its burst template and its paging structure (UpgradeTab on the returned object).
platform::GameObject& buildShopTab(platform::Scene& scene, Menus::RunScreens& screens);
/// The customisation screen (CustomizeTab on the returned object).
platform::GameObject& buildCustomizeTab(platform::Scene& scene, Menus::RunScreens& screens);
/// Both screens and the lobby's buttons that open them.
void buildLobbyTabs(platform::Scene& scene, Menus::RunScreens& screens, const Menus::LobbyParts& lobby);

} // namespace Game
