#pragma once
// The lobby panel: the player's level, money and look (shape in its colour, with the extra face
// when one is worn), refreshed whenever the panel comes back.

#include "platform/core/Behaviour.h"

namespace platform {
class Image;
class TextLabel;
} // namespace platform

namespace Menus {

class Lobby : public platform::Behaviour {
public:
    platform::TextLabel* levelText = nullptr;
    platform::TextLabel* moneyText = nullptr;
    platform::Image* playerSprite = nullptr;
    platform::Image* extraSprite = nullptr;
    /// Set after the first frame's refresh; later refreshes come with every return of the panel.
    bool started = false;

    /// Shows the record's level, money, shape, colour and face.
    void UpdateLevel();

protected:
    void onStart() override;
    void onEnable() override;
};

} // namespace Menus
