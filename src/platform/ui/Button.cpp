/*
 * Runs a button as a small state machine of interactable, pressed, hovered and flash time, which
 * showState turns into the target graphic's tint and scale. Each update reads the pointer and asks
 * the render system, where the button registers while enabled, which button is topmost. Pointer
 * releases and key activations both set the click position before calling the listeners.
 */
#include "platform/ui/Button.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiRect.h"

namespace platform {
namespace {

// Long enough to see, short enough that a quick second press still shows.
constexpr float kActivationFlash = 0.12f;

} // namespace

void Button::click() {
    // A listener may add or remove listeners (a screen rebinding its buttons), so index, don't iterate.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // The copy keeps the running function alive if it changes the list. A listener added
        // during the click is reached by this same loop.
        const std::function<void()> listener = listeners_[i];
        listener();
    }
}

void Button::activate() {
    const UiRect* rect = gameObject().getComponent<UiRect>();
    if (!interactable_ || !isActiveAndEnabled() || rect == nullptr) {
        return;
    }
    const ScreenRect area = rect->screenRect();
    clickPosition_ = area.min + area.size * 0.5f;
    pressedFlash_ = kActivationFlash;
    showState();
    click();
}

void Button::setInteractable(bool interactable) {
    interactable_ = interactable;
    // Dropping the press means that a release after the button is made interactable again does not
    // click; a new press is needed.
    if (!interactable) {
        pressed_ = false;
    }
    showState();
}

bool Button::hitTest(Vec2 pixels) const {
    const UiRect* rect = gameObject().getComponent<UiRect>();
    return interactable_ && isActiveAndEnabled() && rect != nullptr && rect->screenRect().contains(pixels);
}

void Button::onCreate() {
    if (target_ == nullptr) {
        target_ = gameObject().getComponent<Graphic>();
    }
    showState();
}

void Button::onEnable() {
    system_ = RenderSystem::of(engine());
    if (system_ != nullptr) {
        system_->addButton(*this);
    }
}

void Button::onDisable() {
    // Updates stop while disabled, so a press left set could turn a later release into a click,
    // and a stale flash would show on return.
    pressed_ = false;
    hovered_ = false;
    pressedFlash_ = 0.0f;
    showState();
    if (system_ != nullptr) {
        system_->removeButton(*this);
        system_ = nullptr;
    }
}

void Button::onUpdate() {
    if (pressedFlash_ > 0.0f) {
        pressedFlash_ -= engine().time().unscaledDeltaTime;
        if (pressedFlash_ <= 0.0f) {
            pressedFlash_ = 0.0f;
            showState();
        }
    }
    const Input& input = engine().input();
    const std::optional<Vec2> hover = input.hover();
    const bool hovered = hover && takesPointer(*hover);
    if (hovered != hovered_) {
        hovered_ = hovered;
        showState();
    }
    if (input.pointerPressed()) {
        // Assigned either way, so a press elsewhere also clears an earlier one.
        pressed_ = takesPointer(input.firstTouchPosition());
        showState();
    } else if (input.pointerReleased() && pressed_) {
        // The press ends before the listeners run, so they see pressed() false, and a release
        // outside still restores the look.
        pressed_ = false;
        showState();
        if (takesPointer(input.firstTouchPosition())) {
            clickPosition_ = input.firstTouchPosition();
            click();
        }
    }
}

bool Button::takesPointer(Vec2 pixels) const {
    // Only a button under the pointer can be the topmost one there; the cheap test first keeps every
    // button's look at a resting mouse from walking every button each frame.
    return hitTest(pixels) && (system_ == nullptr || system_->topmostButtonAt(pixels) == this);
}

void Button::showState() {
    if (target_ != nullptr) {
        // Pressed outranks hovered, and a button that is not interactable keeps full scale. The
        // tint's hover test can use hovered_ alone because the earlier branches have dealt with
        // both other states.
        const bool looksPressed = interactable_ && (pressed_ || pressedFlash_ > 0.0f);
        const bool looksHovered = interactable_ && !looksPressed && hovered_;
        target_->setStateScale(looksPressed ? pressedScale : looksHovered ? hoverScale : 1.0f);
        target_->setStateTint(!interactable_ ? disabledTint
                              : looksPressed ? pressedTint
                              : hovered_     ? hoverTint
                                             : normalTint);
    }
}

} // namespace platform
