#pragma once
// The first run's hint beside the player: how to fling. It shows only while the save has no death
// yet (the player's very first run) and goes for good once the player has let go of a first aim,
// by the pointer or the gamepad; with a gamepad in use it tells the pad's way.

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

namespace platform {
class TextLabel;
}

namespace Menus {

class FirstRunHint : public platform::Behaviour {
public:
    static constexpr const char* kTouchWords = "PRESS, DRAG, RELEASE";
    static constexpr const char* kPadWords = "HOLD A TRIGGER, AIM, LET GO";

    /// The world-space label to show, on a child of this object.
    platform::TextLabel* label = nullptr;
    /// Where beside the player the hint stays, in world units.
    platform::Vec2 offset{0.0f, 2.2f};

protected:
    void onUpdate() override;

private:
    bool flung_ = false;
};

} // namespace Menus
