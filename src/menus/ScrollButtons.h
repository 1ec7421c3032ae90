#pragma once
// The horizontal paging of the shop's strip of buttons: the arrows move the strip a page at a time
// and it glides there, easing out, in 0.3 s (a press during a glide starts the next from where the
// strip stands), so the page shown is settled before the player's next look. The pages run from -1 (left of
// the first page, where new items wait; its hint shows until the player first looks there) to `max`. Each
// time the shop opens it starts again on page 0. While no run is playing it also holds the camera on the
// lobby's framing. (Keys and a gamepad reach the arrows through the menus' focus, like every other button.)
//
// Positions are the strip's interface offset in reference pixels; `step` is one page's width (the
// scene sets it to the shop's page width).

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec2.h"

#include <functional>

namespace Menus {

class ScrollButtons : public platform::Behaviour {
public:
    int index = 0;
    int max = 2;
    platform::Vec2 desiredPos;
    platform::Vec2 defaultPos;
    /// Where the strip's glide began and how long it has run (seconds).
    platform::Vec2 glideFrom;
    float glideTime = 0.0f;
    /// Shown until the player first pages left.
    platform::ObjectHandle newText;
    bool started = false;
    /// How far one page moves the strip.
    float step = 20.0f;
    /// Told the page after every move and each time the shop opens (the shop shows that page).
    std::function<void(int)> onPage;

    /// Pages left (dir below 0) or right (above 0), within -1 to max.
    void MoveShop(int dir);
    /// Changes the page width (the window changed shape) and puts the strip on its page at once.
    void Restep(float newStep);

protected:
    void onStart() override;
    void onEnable() override;
    void onUpdate() override;
};

} // namespace Menus
