#pragma once
// Lays an interface out again whenever the screen's shape changes: the layout function gets the
// screen's size in reference pixels (the units of UiRect offsets and sizes), so a screen can choose
// its columns for landscape or portrait and keep every element inside the window.

#include "platform/core/Behaviour.h"
#include "platform/core/Vec2.h"

#include <functional>

namespace platform {

class ResponsiveLayout : public Behaviour {
public:
    /// Places the screen's elements for a screen of this size in reference pixels.
    std::function<void(Vec2)> layout;

    /// Lays out now for the current screen.
    void apply();

protected:
    void onEnable() override { apply(); }
    void onUpdate() override;

private:
    Vec2 laidOutFor_;
};

} // namespace platform
