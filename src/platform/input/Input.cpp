/*
 * Turns the polled device state into per-frame edges and a single aim. Each new frame shifts the
 * current one into previous_, compares touch counts for the pointer's edges, then updates the aim,
 * which reads those edges and so comes last. An aim carries over only while held, so the frame
 * before decides its owner.
 */
#include "platform/input/Input.h"

#include "platform/input/InputSource.h"

namespace platform {

void Input::beginFrame(InputSource* source) {
    beginFrame(source != nullptr ? source->poll() : InputFrame{});
    // Set after the frame overload has run, because that one clears hover_.
    hover_ = source != nullptr ? source->hover() : std::nullopt;
}

void Input::beginFrame(const InputFrame& frame) {
    hover_.reset();
    previous_ = current_;
    current_ = frame;
    pointerPressed_ = current_.touchCount > 0 && previous_.touchCount == 0;
    pointerReleased_ = current_.touchCount == 0 && previous_.touchCount > 0;
    if (current_.touchCount > 0) {
        lastHeld_ = current_;
    }
    updateAim();
}

void Input::updateAim() {
    const AimSource owner = aim_.held ? aim_.source : AimSource::None;
    // Kept because aim_ is cleared next, and a pad release still reports the last held stick.
    const Aim last = aim_;
    aim_ = Aim{};
    if (owner == AimSource::Pointer) {
        aim_.source = AimSource::Pointer;
        aim_.held = pointerHeld();
        aim_.released = pointerReleased_;
        aim_.pointer = firstTouchPosition();
        return;
    }
    if (owner == AimSource::Pad) {
        if (!current_.padInUse) {
            // The pad went away mid-aim: the aim is dropped, never released into a launch.
            return;
        }
        aim_.source = AimSource::Pad;
        aim_.held = padHeld(PadButton::Aim);
        aim_.released = !aim_.held;
        aim_.stick = aim_.held ? current_.padStick : last.stick;
        return;
    }
    // With no owner, a touch and a trigger starting together give the aim to the pointer.
    if (pointerPressed_) {
        aim_.source = AimSource::Pointer;
        aim_.pressed = true;
        aim_.held = true;
        aim_.pointer = current_.firstTouch;
    } else if (padPressed(PadButton::Aim) && current_.padInUse) {
        aim_.source = AimSource::Pad;
        aim_.pressed = true;
        aim_.held = true;
        aim_.stick = current_.padStick;
    }
}

} // namespace platform
