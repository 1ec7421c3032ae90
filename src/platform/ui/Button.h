#pragma once
// A pressable interface element: a press that starts inside its UiRect and a release inside it
// make one click; a release outside cancels. Where buttons overlap, only the topmost one (drawn
// last) takes the pointer. While held it darkens its image and draws it a little smaller, under a
// resting mouse it lightens it, and while not interactable it is dimmed and ignores the pointer.

#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/Vec2.h"

#include <functional>
#include <vector>

namespace platform {

class Graphic;
class RenderSystem;

class Button : public Behaviour {
public:
    /// Adds a function called on every click, after those added before it.
    void addClickListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    /// Calls the click listeners as a click would.
    void click();
    /// Presses the button from the keyboard or a gamepad: it shows its pressed look for a moment and
    /// clicks at once, with its own middle as the click's position. Does nothing while it cannot be
    /// pressed (inactive, disabled or not interactable).
    void activate();
    /// Where the latest click happened (pixels, y up): the pointer's position, or the button's middle
    /// for a click from the keys; listeners place their effects there.
    Vec2 clickPosition() const { return clickPosition_; }

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    /// Held down by the pointer right now.
    bool pressed() const { return pressed_; }

    /// The graphic tinted to show the state: the image or label on the same object.
    const Graphic* targetGraphic() const { return target_; }
    /// Tints for the four states: hovered is a resting mouse over it.
    Color normalTint{1.0f, 1.0f, 1.0f, 1.0f};
    Color hoverTint{1.2f, 1.2f, 1.2f, 1.0f};
    Color pressedTint{0.75f, 0.75f, 0.75f, 1.0f};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.5f};
    /// Held, the image is drawn this much smaller about its middle.
    float pressedScale = 0.98f;
    /// Under a resting mouse, this much larger: a face already white cannot be lit any lighter, so
    /// every button also lifts a little towards the pointer.
    float hoverScale = 1.03f;

    /// Whether the button takes a pointer at a screen position (pixels, y up): active, enabled,
    /// interactable and covering it.
    bool hitTest(Vec2 pixels) const;

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    /// Whether this button is the one the pointer at a screen position acts on.
    bool takesPointer(Vec2 pixels) const;
    void showState();

    std::vector<std::function<void()>> listeners_;
    Graphic* target_ = nullptr;
    RenderSystem* system_ = nullptr;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    Vec2 clickPosition_;
    /// Real seconds left of the pressed look an activation shows.
    float pressedFlash_ = 0.0f;
};

} // namespace platform
