/*
 * Keeps the state of each attached pad and folds one pad into each polled frame. Button and axis
 * events update that pad's held bits and analogue values and may make it the pad in use; poll then
 * merges its held bits with the presses gathered since the last poll. An id has to be attached
 * first, because events for unknown ids are dropped.
 */
#include "platform/input/PadTracker.h"

#include <algorithm>
#include <cmath>

namespace platform {

void PadTracker::attach(std::int32_t pad) {
    if (find(pad) == nullptr) {
        Pad added;
        added.id = pad;
        pads_.push_back(added);
    }
}

void PadTracker::detach(std::int32_t pad) {
    std::erase_if(pads_, [pad](const Pad& p) { return p.id == pad; });
    if (pad == inUse_) {
        inUse_ = -1;
        lostSincePoll_ = true;
        pressedSincePoll_ = 0;
    }
}

void PadTracker::button(std::int32_t pad, PadButton button, bool down) {
    Pad* p = find(pad);
    // Aim's held bit belongs to updateAim, which works it out again from the triggers on each axis
    // event.
    if (p == nullptr || button == PadButton::Aim) {
        return;
    }
    const std::uint16_t bit = InputFrame::bitOf(button);
    p->held = InputFrame::withBit(p->held, bit, down);
    if (down) {
        // This has to come before the press is recorded: switching pads clears pressedSincePoll_,
        // which would wipe the very press that caused the switch.
        use(*p);
        pressedSincePoll_ = static_cast<std::uint16_t>(pressedSincePoll_ | bit);
    }
}

void PadTracker::axis(std::int32_t pad, PadAxis axis, float value) {
    Pad* p = find(pad);
    if (p == nullptr) {
        return;
    }
    const bool aimed = (p->held & InputFrame::bitOf(PadButton::Aim)) != 0;
    switch (axis) {
    case PadAxis::LeftX:
        p->stick.x = std::clamp(value, -1.0f, 1.0f);
        break;
    case PadAxis::LeftY:
        p->stick.y = std::clamp(value, -1.0f, 1.0f);
        break;
    case PadAxis::LeftTrigger:
        p->leftTrigger = std::clamp(value, 0.0f, 1.0f);
        break;
    case PadAxis::RightTrigger:
        p->rightTrigger = std::clamp(value, 0.0f, 1.0f);
        break;
    }
    updateAim(*p);
    const bool aims = (p->held & InputFrame::bitOf(PadButton::Aim)) != 0;
    // A stick resting inside its dead zone, or a trigger brushed, does not take the pad into use.
    if ((aims && !aimed) || shapeStick(p->stick).length() > 0.0f) {
        use(*p);
        if (aims && !aimed) {
            pressedSincePoll_ =
                static_cast<std::uint16_t>(pressedSincePoll_ | InputFrame::bitOf(PadButton::Aim));
        }
    }
}

void PadTracker::updateAim(Pad& pad) {
    const float pull = std::max(pad.leftTrigger, pad.rightTrigger);
    const bool aimed = (pad.held & InputFrame::bitOf(PadButton::Aim)) != 0;
    // Between the two thresholds the previous state stands: a pull of 0.4 keeps an aim going but
    // does not start one.
    const bool aims = aimed ? pull >= kTriggerOff : pull >= kTriggerOn;
    pad.held = InputFrame::withBit(pad.held, InputFrame::bitOf(PadButton::Aim), aims);
}

void PadTracker::releaseAll() {
    for (Pad& pad : pads_) {
        const std::int32_t id = pad.id;
        pad = Pad{};
        // The id survives the reset, so later events still find this pad.
        pad.id = id;
    }
    pressedSincePoll_ = 0;
}

void PadTracker::poll(InputFrame& frame) {
    const Pad* pad = lostSincePoll_ ? nullptr : find(inUse_);
    frame.padInUse = pad != nullptr;
    frame.padHeld = pad != nullptr ? static_cast<std::uint16_t>(pad->held | pressedSincePoll_) : 0;
    frame.padStick = pad != nullptr ? shapeStick(pad->stick) : Vec2{};
    lostSincePoll_ = false;
    pressedSincePoll_ = 0;
}

Vec2 PadTracker::shapeStick(Vec2 raw) {
    const float length = raw.length();
    if (length <= kStickDeadZone) {
        return {};
    }
    // Halfway between the two limits gives half deflection: a length of 0.575 becomes 0.375 / 0.75
    // = 0.5. Dividing by the length below keeps the direction, and the early return has ruled out
    // a length of zero.
    const float shaped = std::min((length - kStickDeadZone) / (kStickFull - kStickDeadZone), 1.0f);
    return raw * (shaped / length);
}

PadTracker::Pad* PadTracker::find(std::int32_t pad) {
    // The pointer leads into pads_, so it holds only until a pad is attached or detached.
    const auto found = std::find_if(pads_.begin(), pads_.end(), [pad](const Pad& p) { return p.id == pad; });
    return found != pads_.end() ? &*found : nullptr;
}

void PadTracker::use(const Pad& pad) {
    if (pad.id != inUse_) {
        inUse_ = pad.id;
        pressedSincePoll_ = 0;
    }
}

} // namespace platform
