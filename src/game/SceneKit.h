#pragma once
// Small builders shared by the scene's parts: interface panels, labels and buttons.

#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <functional>
#include <string>

namespace platform {
class GameObject;
class Scene;
class TextLabel;
} // namespace platform

namespace Game::SceneKit {

/// An interface element: a rectangle anchored in its parent (or the screen), optionally tinted.
platform::GameObject& panel(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                            platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                            const platform::Color* fill = nullptr, int sortOrder = 0);

/// A dialog card: a dark panel with a soft shadow under it and a lighter top edge, drawn at sortOrder.
platform::GameObject& card(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                           platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size, int sortOrder);

/// A text label anchored in its parent.
platform::TextLabel& label(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                           platform::Vec2 anchor, platform::Vec2 offset, const std::string& text,
                           float fontSize, int sortOrder = 0);

/// A button with a caption that calls onClick.
platform::GameObject& button(platform::Scene& scene, const std::string& name, platform::GameObject* parent,
                             platform::Vec2 anchor, platform::Vec2 offset, platform::Vec2 size,
                             const std::string& caption, platform::Color fill, std::function<void()> onClick);

} // namespace Game::SceneKit
