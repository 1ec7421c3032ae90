#pragma once
// Menus without a pointer: the arrow keys, the gamepad's d-pad and flicks of its stick move a focus
// ring between the buttons of the screen on top, by where they lie, and held they repeat; Enter or
// the pad's A presses the focused button. Escape and the pad's B step back (PauseMenu). The screen on
// top is the advert card when one is up, else the open menu screen (the quit question and first start
// included), else the pause screen, else the lobby or the run summary with the start button; during
// play no button takes focus.
//
// Focus starts on a screen's preferred button (start, resume, stay) or else its top row's leftmost,
// and each screen remembers where it was left. The ring shows once the keys or the pad are used and
// hides at the next pointer press, so a mouse player never sees it; a first arrow press only shows it.

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/UniqueInstance.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/FocusRepeat.h"
#include "platform/ui/ScreenRect.h"

#include <optional>
#include <utility>
#include <vector>

namespace platform {
class Button;
class GameObject;
class Image;
} // namespace platform

namespace Menus {

class RunScreens;

class MenuFocus : public platform::Behaviour, public platform::UniqueInstance<MenuFocus> {
public:
    RunScreens* screens = nullptr;
    /// The ring drawn round the focused button (an image on a rectangle of its own).
    platform::Image* ring = nullptr;
    /// Buttons that a screen's focus starts on when they are on it, before reading order.
    std::vector<platform::ObjectHandle> preferred;

    /// The button Enter would press now, or nullptr when no screen is up or none of its buttons can
    /// be pressed.
    platform::Button* focused() const;
    /// Whether the ring shows.
    bool ringShown() const { return shown_; }

protected:
    void onCreate() override { registerInstance(this); }
    void onDestroy() override { clearInstance(this); }
    void onUpdate() override;

private:
    /// The objects whose buttons are on the screen on top; empty during play.
    std::vector<const platform::GameObject*> screenOnTop() const;
    std::vector<platform::Button*> buttonsOn(const std::vector<const platform::GameObject*>& roots) const;
    std::size_t startingFocus(const std::vector<platform::Button*>& buttons,
                              const std::vector<platform::ScreenRect>& rects) const;
    void placeRing(const platform::ScreenRect& target, bool snap);

    platform::ObjectHandle focused_;
    /// Focus was moved by the player or kept from an earlier visit, rather than where it starts.
    bool chosen_ = false;
    platform::ObjectHandle screen_;
    /// Where focus was left on each screen, by the screen's first object.
    std::vector<std::pair<platform::ObjectHandle, platform::ObjectHandle>> remembered_;
    bool shown_ = false;
    /// The way the stick was last pushed past its flick threshold, if it still is.
    std::optional<platform::FocusMove> lastFlick_;
    platform::FocusRepeat repeat_;
    bool ringPlaced_ = false;
    platform::ScreenRect ringRect_;
    double ringClock_ = 0.0;
};

} // namespace Menus
