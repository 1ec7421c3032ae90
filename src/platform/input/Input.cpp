#include "platform/input/Input.h"

#include "platform/input/InputSource.h"

namespace platform {

void Input::beginFrame(InputSource* source) {
    beginFrame(source != nullptr ? source->poll() : InputFrame{});
}

void Input::beginFrame(const InputFrame& frame) {
    previous_ = current_;
    current_ = frame;
    pointerPressed_ = current_.touchCount > 0 && previous_.touchCount == 0;
    pointerReleased_ = current_.touchCount == 0 && previous_.touchCount > 0;
    if (current_.touchCount > 0) {
        lastHeld_ = current_;
    }
}

} // namespace platform
