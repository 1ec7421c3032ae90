/*
 * Device events update the held state and, beside it, a record of what was pressed since the last
 * poll; poll merges the two into one frame and then clears the record. A press made while nothing
 * is held opens the record, whose position follows the pointer until the next poll. Fingers stay
 * in the order they touched, and the first one gives the reported position ahead of the mouse.
 */
#include "platform/input/PointerTracker.h"

#include <algorithm>

namespace platform {

// Must run before the new press is stored, or that press would count as already held. A second
// finger leaves the recorded position alone.
void PointerTracker::notePress(Vec2 pixels) {
    if (!mouseDown_ && fingers_.empty()) {
        pressSincePoll_ = true;
        pressPosition_ = pixels;
    }
}

void PointerTracker::mouseButton(bool down, Vec2 pixels) {
    if (down) {
        notePress(pixels);
    } else if (mouseDown_ && pressSincePoll_) {
        pressPosition_ = pixels;
    }
    mouseDown_ = down;
    mousePosition_ = pixels;
}

void PointerTracker::mouseMoved(Vec2 pixels) {
    mousePosition_ = pixels;
    mouseOver_ = true;
    if (mouseDown_ && pressSincePoll_) {
        pressPosition_ = pixels;
    }
}

void PointerTracker::fingerDown(std::int64_t finger, Vec2 pixels) {
    notePress(pixels);
    fingers_.push_back({finger, pixels});
}

void PointerTracker::fingerMoved(std::int64_t finger, Vec2 pixels) {
    for (Finger& f : fingers_) {
        if (f.id == finger) {
            f.position = pixels;
        }
    }
    if (pressSincePoll_ && !fingers_.empty() && fingers_.front().id == finger) {
        pressPosition_ = pixels;
    }
}

void PointerTracker::fingerUp(std::int64_t finger, Vec2 pixels) {
    // Checked before the erase below, after which the front would be a different finger.
    if (pressSincePoll_ && !fingers_.empty() && fingers_.front().id == finger) {
        pressPosition_ = pixels;
    }
    std::erase_if(fingers_, [finger](const Finger& f) { return f.id == finger; });
}

void PointerTracker::key(Key key, bool down) {
    const std::uint16_t bit = InputFrame::bitOf(key);
    keysHeld_ = InputFrame::withBit(keysHeld_, bit, down);
    if (down) {
        keysPressedSincePoll_ = static_cast<std::uint16_t>(keysPressedSincePoll_ | bit);
    }
}

void PointerTracker::mouseLeft() {
    mouseOver_ = false;
}

std::optional<Vec2> PointerTracker::hover() const {
    if (!mouseOver_ || mouseDown_ || !fingers_.empty()) {
        return std::nullopt;
    }
    return mousePosition_;
}

// The record of presses since the last poll is kept, so the next poll still reports them held
// once.
void PointerTracker::releaseAll() {
    mouseDown_ = false;
    mouseOver_ = false;
    fingers_.clear();
    keysHeld_ = 0;
}

InputFrame PointerTracker::current() const {
    InputFrame frame;
    // The mouse button counts as one more touch: two fingers and the button give 3.
    frame.touchCount = static_cast<int>(fingers_.size()) + (mouseDown_ ? 1 : 0);
    frame.firstTouch = !fingers_.empty() ? fingers_.front().position : mousePosition_;
    frame.keysHeld = keysHeld_;
    return frame;
}

InputFrame PointerTracker::poll() {
    InputFrame frame = current();
    if (pressSincePoll_ && frame.touchCount == 0) {
        // The tap already ended: report it held now, and its release on the next poll.
        frame.touchCount = 1;
        frame.firstTouch = pressPosition_;
    }
    frame.keysHeld = static_cast<std::uint16_t>(frame.keysHeld | keysPressedSincePoll_);
    pressSincePoll_ = false;
    keysPressedSincePoll_ = 0;
    return frame;
}

} // namespace platform
